#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    struct float3x3;

    // A rotation quaternion (x, y, z, w); the identity is (0, 0, 0, 1).
    struct quaternion
    {
        // A quaternion is normalized only when its length is greater than this.
        static constexpr f32 min_normalize_length = 0.0001f;

        f32 x = 0.f;
        f32 y = 0.f;
        f32 z = 0.f;
        f32 w = 1.f;

        friend bool operator==(const quaternion&, const quaternion&) = default;

        static quaternion identity() { return {}; }

        // The quaternion of a rotation matrix (asserted to be one).
        static quaternion from_rotation(const float3x3& rotation);
    };

    constexpr f32 dot(const quaternion& a, const quaternion& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // The normalized linear interpolation from a (t = 0) to b (t = 1) along
    // the shorter arc; the identity when the blend has no usable length.
    quaternion nlerp(const quaternion& a, const quaternion& b, f32 t);
} // namespace velk
