#pragma once

#include "engine/utility/integer_types.h"

#include <cmath>
#include <optional>
#include <span>

namespace velk
{
    // A 2D vector of single-precision floats.
    struct float2
    {
        f32 x = 0.f;
        f32 y = 0.f;

        friend bool operator==(const float2&, const float2&) = default;
    };

    constexpr float2 operator+(const float2& a, const float2& b)
    {
        return {a.x + b.x, a.y + b.y};
    }

    constexpr float2 operator-(const float2& a, const float2& b)
    {
        return {a.x - b.x, a.y - b.y};
    }

    constexpr float2 operator-(const float2& v)
    {
        return {-v.x, -v.y};
    }

    constexpr float2 operator*(const float2& v, f32 scalar)
    {
        return {v.x * scalar, v.y * scalar};
    }

    constexpr float2 operator*(f32 scalar, const float2& v)
    {
        return {scalar * v.x, scalar * v.y};
    }

    constexpr float2 operator/(const float2& v, f32 scalar)
    {
        return {v.x / scalar, v.y / scalar};
    }

    constexpr f32 dot(const float2& a, const float2& b)
    {
        return a.x * b.x + a.y * b.y;
    }

    // The z component of the 3D cross product of (a, 0) and (b, 0).
    constexpr f32 cross(const float2& a, const float2& b)
    {
        return a.x * b.y - a.y * b.x;
    }

    inline f32 length(const float2& v)
    {
        return std::sqrt(v.x * v.x + v.y * v.y);
    }

    // The position-weighted checksum of the components: x weighs 1, y 2,
    // each as fletcher32 of its bits (0 counting as 1).
    u32 make_checksum_float2(const float2& value);

    // A direction into the widest empty sector between the given directions,
    // or no value when none of them has a usable length.
    std::optional<float2> find_largest_angular_gap(std::span<const float2> directions);
} // namespace velk
