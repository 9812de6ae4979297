#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;

    // The sums of one modifier type: an additive and a scalar.
    struct modifier_values
    {
        f32 additive = 0.f;
        f32 scalar = 0.f;

        // (value + additive) × (1 + scalar when scalar ≥ 0, else
        // 1 / (1 − scalar)), not below 0, rounded down.
        i32 apply_to_int(i32 value) const;
        // The same for a count.
        u64 apply_to_count(u64 count) const;

        // 1 + scalar when scalar >= 0, else 1 / (1 - scalar): +1 doubles,
        // -1 halves.
        f32 get_scalar_factor() const { return scalar >= 0.f ? 1.f + scalar : 1.f / (1.f - scalar); }
        // (value + additive) × the scalar factor, unclamped.
        f32 apply(f32 value) const { return (value + additive) * get_scalar_factor(); }
    };

    // "additive" and "scalar"; a value that is not finite is a reader error.
    void serialize(serializer& s, modifier_values& values);
    // fletcher32 of the additive (weight 1) and of the scalar (weight 2), 0 counting as 1.
    u32 make_checksum(const modifier_values& values);
} // namespace velk
