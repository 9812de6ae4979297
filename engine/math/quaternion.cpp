#include "engine/math/quaternion.h"

#include "engine/math/float3x3.h"
#include "engine/math/math_functions.h"
#include "engine/utility/assert.h"

#include <cmath>

namespace velk
{
    quaternion quaternion::from_rotation(const float3x3& rotation)
    {
        VELK_ASSERT(rotation.is_rotation());
        const std::array<f32, 9> m = rotation.to_array();
        quaternion q;
        f32 s = 0.f;
        if (m[8] >= 0.f)
        {
            if (m[0] >= -m[4])
            {
                q = {m[5] - m[7], m[6] - m[2], m[1] - m[3], 1.f + m[0] + m[4] + m[8]};
                s = q.w;
            }
            else
            {
                q = {m[6] + m[2], m[7] + m[5], 1.f - m[0] - m[4] + m[8], m[1] - m[3]};
                s = q.z;
            }
        }
        else
        {
            if (m[0] > m[4])
            {
                q = {1.f + m[0] - m[4] - m[8], m[3] + m[1], m[6] + m[2], m[5] - m[7]};
                s = q.x;
            }
            else
            {
                q = {m[3] + m[1], 1.f - m[0] + m[4] - m[8], m[7] + m[5], m[6] - m[2]};
                s = q.y;
            }
        }
        const f32 scale = 0.5f / checked_sqrt(s);
        return {q.x * scale, q.y * scale, q.z * scale, q.w * scale};
    }

    quaternion nlerp(const quaternion& a, const quaternion& b, f32 t)
    {
        VELK_ASSERT(is_within_inclusive(0.f, 1.f, t));
        quaternion from = a;
        if (dot(a, b) < 0.f)
        {
            from = {-a.x, -a.y, -a.z, -a.w};
        }
        const f32 u = 1.f - t;
        const quaternion q{b.x * t + from.x * u, b.y * t + from.y * u, b.z * t + from.z * u, b.w * t + from.w * u};
        const f32 len = std::sqrt(dot(q, q));
        if (!VELK_CHECK(len > quaternion::min_normalize_length))
        {
            return quaternion::identity();
        }
        return {q.x / len, q.y / len, q.z / len, q.w / len};
    }
} // namespace velk
