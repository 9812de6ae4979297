#include "engine/utility/get_elapsed_seconds.h"

#include <chrono>

namespace velk
{
    i64 get_monotonic_nanoseconds()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    f64 get_elapsed_seconds()
    {
        static const i64 start = get_monotonic_nanoseconds();
        const i64 whole_milliseconds = (get_monotonic_nanoseconds() - start) / 1'000'000;
        return static_cast<f64>(whole_milliseconds) * 0.001;
    }
} // namespace velk
