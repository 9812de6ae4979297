#include "game/simulations/players/modifiers/modifier_values.h"

#include <cmath>

namespace velk
{
    i32 modifier_values::apply_to_int(i32 value) const
    {
        const f32 factor = scalar >= 0.f ? 1.f + scalar : 1.f / (1.f - scalar);
        const f32 result = std::round((static_cast<f32>(value) + additive) * factor);
        return result > 0.f ? static_cast<i32>(result) : 0;
    }
} // namespace velk
