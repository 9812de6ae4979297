#pragma once

#include "engine/math/float3.h"
#include "engine/utility/integer_types.h"

namespace velk
{
    // Four single-precision floats: a homogeneous point or direction, or the
    // four lanes of the vector helpers (lane w unused for 3D values).
    struct float4
    {
        f32 x = 0.f;
        f32 y = 0.f;
        f32 z = 0.f;
        f32 w = 0.f;

        friend bool operator==(const float4&, const float4&) = default;

        static constexpr float4 from_float3(const float3& v, f32 w) { return {v.x, v.y, v.z, w}; }
        constexpr float3 xyz() const { return {x, y, z}; }
    };
} // namespace velk
