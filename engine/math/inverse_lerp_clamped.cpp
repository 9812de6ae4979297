#include "engine/math/inverse_lerp_clamped.h"

#include "engine/math/math_functions.h"

namespace velk
{
    f32 inverse_lerp_clamped(f32 a, f32 b, f32 v)
    {
        if (a < b)
        {
            return clamp_value((v - a) / (b - a), 0.f, 1.f);
        }
        if (a > b)
        {
            return 1.f - clamp_value((v - b) / (a - b), 0.f, 1.f);
        }
        return 0.f;
    }
} // namespace velk
