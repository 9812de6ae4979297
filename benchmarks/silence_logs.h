#pragma once

#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk::benchmarks
{
    // Drops every log line, so that warnings the benchmarks provoke on purpose
    // do not flood the output or take part in the timings.
    inline void silence_logs()
    {
        get_log_handler() = [](const char*, u32, std::string_view) {};
    }
} // namespace velk::benchmarks
