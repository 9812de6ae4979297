#pragma once

#include "engine/math/float3.h"

#include <array>

namespace velk
{
    // The result of float3x3::get_axis_and_angle.
    struct axis_and_angle
    {
        // Set when the matrix is (nearly) the identity; the axis is then
        // (1, 0, 0) and the angle 0.
        bool is_identity = false;
        float3 axis;
        f32 angle = 0.f;
    };

    // A 3x3 single-precision matrix, row-major. Vectors are rows multiplied on
    // the left (v' = v * M), so the product A * B applies A first. A
    // rotation's rows are its right, up and forward axes in a left-handed
    // frame. Default-constructed it is the identity.
    struct float3x3
    {
        float3 r0{1.f, 0.f, 0.f};
        float3 r1{0.f, 1.f, 0.f};
        float3 r2{0.f, 0.f, 1.f};

        static float3x3 identity() { return {}; }

        // The rotation by angle radians about the unit axis.
        static float3x3 make_rotation_axis_angle(const float3& axis, f32 angle);

        // The same layout from the angle's sine and cosine, for callers that
        // take them from elsewhere; the axis is not checked.
        static float3x3 make_rotation_axis_sin_cos(const float3& axis, f32 s, f32 c);

        // The rotation whose forward (third) row is the unit forward and whose
        // up (second) row follows the unit up, made perpendicular to forward.
        static float3x3 make_rotation_forward_up(const float3& forward, const float3& up);

        // The rotation from Euler angles in radians (x, y, z).
        static float3x3 make_rotation_from_euler_angles(const float3& angles);

        // The row-major product a * b.
        static float3x3 multiply(const float3x3& a, const float3x3& b);

        // The nine floats in the order they are stored.
        std::array<f32, 9> to_array() const;

        // "{ r0 }, { r1 }, { r2 }", each row as float3::to_string writes it.
        std::string to_string(const to_string_params& params) const;

        f32 get_determinant() const;

        // True when the determinant is within 0.01 of 1.
        bool is_rotation() const;

        // The Euler angles (x, y, z) in radians that
        // make_rotation_from_euler_angles turns back into this rotation.
        float3 get_euler_angles() const;

        // The axis (unit) and angle in [0, pi] of this rotation.
        axis_and_angle get_axis_and_angle() const;

        // An orthonormal matrix made from the rows by cross products; each
        // normalization asserts a usable length.
        float3x3 orthonormalize() const;

        // Orthonormalizes in place; returns false and leaves the matrix
        // unchanged when a cross product is not longer than 1e-6.
        bool try_orthonormalize();

        // Component by component; two components are equal when neither is
        // less than the other and neither is greater, so NaNs compare equal.
        friend bool operator==(const float3x3& a, const float3x3& b);
    };

    // The row vector v times the matrix m.
    float3 operator*(const float3& v, const float3x3& m);

    inline float3x3 operator*(const float3x3& a, const float3x3& b)
    {
        return float3x3::multiply(a, b);
    }
} // namespace velk
