#pragma once

#include "engine/math/float4.h"

#include <array>

namespace velk
{
    // A 4x4 single-precision matrix, row-major, with the conventions of
    // float3x3: row vectors multiplied on the left, A * B applies A first,
    // translation in the fourth row. Default-constructed it is the identity.
    struct float4x4
    {
        float4 r0{1.f, 0.f, 0.f, 0.f};
        float4 r1{0.f, 1.f, 0.f, 0.f};
        float4 r2{0.f, 0.f, 1.f, 0.f};
        float4 r3{0.f, 0.f, 0.f, 1.f};

        friend bool operator==(const float4x4&, const float4x4&) = default;

        static float4x4 identity() { return {}; }

        // The sixteen floats in the order they are stored.
        std::array<f32, 16> to_array() const;
        static float4x4 from_array(const std::array<f32, 16>& m);

        // The row-major product a * b.
        static float4x4 multiply(const float4x4& a, const float4x4& b);
    };

    // The row vector v times the matrix m.
    float4 operator*(const float4& v, const float4x4& m);

    inline float4x4 operator*(const float4x4& a, const float4x4& b)
    {
        return float4x4::multiply(a, b);
    }
} // namespace velk
