#pragma once

#include "engine/utility/integer_types.h"

#include <cmath>

namespace velk
{
    struct float3;

    // Single-precision constants of the simulation's math. They are the f32
    // values nearest to the real constants.
    inline constexpr f32 pi = 3.14159265358979f;
    inline constexpr f32 two_pi = 6.28318530717959f;
    inline constexpr f32 half_pi = 1.57079632679490f;

    // True when a and b differ by at most epsilon.
    constexpr bool is_approx(f32 a, f32 b, f32 epsilon)
    {
        const f32 difference = a - b;
        return (difference < 0.f ? -difference : difference) <= epsilon;
    }

    // True when min_value <= value <= max_value.
    template <typename T> constexpr bool is_within_inclusive(T min_value, T max_value, T value)
    {
        return min_value <= value && value <= max_value;
    }

    template <typename T> constexpr T clamp_value(T value, T min_value, T max_value)
    {
        return value < min_value ? min_value : (max_value < value ? max_value : value);
    }

    // The square root, asserting that the math library reported no error
    // (a negative argument). errno is cleared first: a value left there by
    // an earlier, unrelated call must not fail the check.
    f32 checked_sqrt(f32 value);

    // The part of value along the unit direction v: dot(value, v) * v.
    float3 project_onto_direction(const float3& value, const float3& v);
} // namespace velk
