#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // The sums of one modifier type: an additive and a scalar.
    struct modifier_values
    {
        f32 additive = 0.f;
        f32 scalar = 0.f;

        // (value + additive) × (1 + scalar when scalar ≥ 0, else
        // 1 / (1 − scalar)), rounded, not below 0.
        i32 apply_to_int(i32 value) const;
    };
} // namespace velk
