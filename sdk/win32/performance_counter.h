#pragma once

#include <cstdint>

// Stand-in for the high-resolution performance counter. Here it counts the
// nanoseconds of the monotonic clock, so its frequency is 1,000,000,000 per
// second.

namespace velk::sdk
{
    // Both always succeed here and return true.
    bool query_performance_counter(std::int64_t* out_count);
    bool query_performance_frequency(std::int64_t* out_frequency);

    // Makes query_performance_counter answer from the given function (which
    // may be called from any thread) until it is cleared with null. For tests
    // that need exact counts.
    void set_performance_counter_source(std::int64_t (*source)());
} // namespace velk::sdk
