#pragma once

#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

#include <cmath>
#include <optional>
#include <string>

namespace velk
{
    struct to_string_params;

    // A 3D vector of single-precision floats. Vectors are rows: they are
    // multiplied on the left of a matrix.
    struct float3
    {
        // A vector is normalized only when its length is greater than this.
        static constexpr f32 min_normalize_length = 1e-6f;

        f32 x = 0.f;
        f32 y = 0.f;
        f32 z = 0.f;

        friend bool operator==(const float3&, const float3&) = default;

        // True when the squared length is within 0.0001 of 1.
        bool is_normalized() const;

        // "x, y, z", each written with the given number format.
        std::string to_string(const to_string_params& params) const;

        // The unit vector, or (1, 0, 0) when the length is not above
        // min_normalize_length.
        float3 get_normalized_or_x_axis() const;

        // v projected onto the plane through the origin with the unit normal
        // n, normalized. When v is (nearly) parallel to n, (n.y, n.x, n.z) is
        // projected instead.
        static float3 project_onto_plane_normalized(const float3& v, const float3& n);
    };

    constexpr float3 operator+(const float3& a, const float3& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }

    constexpr float3 operator-(const float3& a, const float3& b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }

    constexpr float3 operator-(const float3& v)
    {
        return {-v.x, -v.y, -v.z};
    }

    constexpr float3 operator*(const float3& v, f32 scalar)
    {
        return {v.x * scalar, v.y * scalar, v.z * scalar};
    }

    constexpr float3 operator*(f32 scalar, const float3& v)
    {
        return {scalar * v.x, scalar * v.y, scalar * v.z};
    }

    // Division by a positive scalar.
    inline float3 operator/(const float3& v, f32 scalar)
    {
        VELK_ASSERT(scalar > 0.f);
        return {v.x / scalar, v.y / scalar, v.z / scalar};
    }

    constexpr f32 dot(const float3& a, const float3& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }

    constexpr float3 cross(const float3& a, const float3& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    constexpr f32 length_squared(const float3& v)
    {
        return v.x * v.x + v.y * v.y + v.z * v.z;
    }

    inline f32 length(const float3& v)
    {
        return std::sqrt(length_squared(v));
    }

    // The position-weighted checksum of the components: x weighs 1, y 2, z 3,
    // each as fletcher32 of its bits (0 counting as 1).
    u32 make_checksum_float3(const float3& value);

    // The unit vector. Asserts that the length is above
    // float3::min_normalize_length and gives (1, 0, 0) when it is not.
    float3 normalize(const float3& v);

    // The unit normal of the triangle a, b, c (clockwise in the left-handed
    // frame), or no value for a degenerate triangle.
    std::optional<float3> triangle_normal(const float3& a, const float3& b, const float3& c);

    // The angle from a to b in [-pi, pi], signed by the side of the plane of
    // a and b on which the axis lies.
    f32 signed_angle_between(const float3& a, const float3& b, const float3& axis);

    // v shortened to max_length when it is longer; otherwise v unchanged.
    float3 clamp_length(const float3& v, f32 max_length);
} // namespace velk
