#include "engine/math/round_away_to_multiple_of_5.h"

#include <cmath>

namespace velk
{
    f32 round_away_to_multiple_of_5(f32 x)
    {
        const f32 q = std::abs(x) * 0.2f;
        const f32 n = std::trunc(q);
        const f32 magnitude = n == q ? n * 5.f : (n + 1.f) * 5.f;
        return std::copysign(magnitude, x);
    }
} // namespace velk
