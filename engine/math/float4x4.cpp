#include "engine/math/float4x4.h"

namespace velk
{
    std::array<f32, 16> float4x4::to_array() const
    {
        return {r0.x, r0.y, r0.z, r0.w, r1.x, r1.y, r1.z, r1.w, r2.x, r2.y, r2.z, r2.w, r3.x, r3.y, r3.z, r3.w};
    }

    float4x4 float4x4::from_array(const std::array<f32, 16>& m)
    {
        return {{m[0], m[1], m[2], m[3]},
                {m[4], m[5], m[6], m[7]},
                {m[8], m[9], m[10], m[11]},
                {m[12], m[13], m[14], m[15]}};
    }

    float4 operator*(const float4& v, const float4x4& m)
    {
        return {v.x * m.r0.x + v.y * m.r1.x + v.z * m.r2.x + v.w * m.r3.x,
                v.x * m.r0.y + v.y * m.r1.y + v.z * m.r2.y + v.w * m.r3.y,
                v.x * m.r0.z + v.y * m.r1.z + v.z * m.r2.z + v.w * m.r3.z,
                v.x * m.r0.w + v.y * m.r1.w + v.z * m.r2.w + v.w * m.r3.w};
    }

    float4x4 float4x4::multiply(const float4x4& a, const float4x4& b)
    {
        // Row i of a * b is row i of a taken as a row vector times b.
        return {a.r0 * b, a.r1 * b, a.r2 * b, a.r3 * b};
    }
} // namespace velk
