#include "engine/math/remap_clamped.h"

#include "engine/math/math_functions.h"
#include "engine/utility/assert.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    f32 remap_clamped(f32 t, f32 r, f32 s, f32 a, f32 b)
    {
        const f32 t_range = s - r;
        if (!(std::abs(t_range) > 0.f))
        {
            VELK_ASSERT(std::abs(t_range) > 0.f);
            return a;
        }
        f32 mapped = 0.f;
        if (r <= s)
        {
            const f32 slope = (b - a) / (s - r);
            mapped = b - s * slope + slope * t;
        }
        else
        {
            const f32 slope = (a - b) / (r - s);
            mapped = a - r * slope + slope * t;
        }
        return clamp_value(mapped, std::min(a, b), std::max(a, b));
    }
} // namespace velk
