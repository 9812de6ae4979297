#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // Where v lies between a and b as a fraction clamped to [0, 1], counted
    // from b downwards when a is greater than b; 0 when a equals b (or either
    // is NaN).
    f32 inverse_lerp_clamped(f32 a, f32 b, f32 v);
} // namespace velk
