#pragma once

#include <cstddef>
#include <cstdint>

namespace velk::fuzzing
{
    // A harness's entry: what libFuzzer calls LLVMFuzzerTestOneInput.
    using replay_harness_entry = int (*)(const std::uint8_t* data, std::size_t size);

    // Makes the harness replayable by its name (the file name without
    // "_fuzz.cpp"); called once per harness before main. Answers true.
    bool register_replay_harness(const char* name, replay_harness_entry entry);
} // namespace velk::fuzzing
