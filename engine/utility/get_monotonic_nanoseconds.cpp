#include "engine/utility/get_monotonic_nanoseconds.h"

#include <chrono>

namespace velk
{
    i64 get_monotonic_nanoseconds()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
} // namespace velk
