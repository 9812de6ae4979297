#include "engine/utility/get_elapsed_seconds.h"

#include "engine/utility/get_monotonic_nanoseconds.h"

namespace velk
{
    f64 get_elapsed_seconds()
    {
        static const i64 start = get_monotonic_nanoseconds();
        const i64 whole_milliseconds = (get_monotonic_nanoseconds() - start) / 1'000'000;
        return static_cast<f64>(whole_milliseconds) * 0.001;
    }
} // namespace velk
