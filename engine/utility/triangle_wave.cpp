#include "engine/utility/triangle_wave.h"

#include <cmath>

namespace velk
{
    f32 triangle_wave(f32 period, f32 time)
    {
        if (!(period > 0.f))
        {
            return 0.f;
        }
        const f32 f = std::fmod(time, period) / period;
        if (f <= 0.5f)
        {
            return 2.f * f;
        }
        return 1.f - 2.f * (f - 0.5f);
    }
} // namespace velk
