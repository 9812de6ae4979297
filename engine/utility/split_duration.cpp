#include "engine/utility/split_duration.h"

#include <cmath>

namespace velk
{
    minutes_and_seconds split_duration(f32 seconds)
    {
        f32 minutes = std::floor(seconds * 0.016666668f);
        f32 rest = std::floor(seconds - minutes * 60.f);
        if (rest >= 60.f)
        {
            rest -= 60.f;
            minutes += 1.f;
        }
        return {static_cast<i32>(minutes), static_cast<i32>(rest)};
    }
} // namespace velk
