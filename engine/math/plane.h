#pragma once

#include "engine/math/float4x4.h"
#include "engine/utility/integer_types.h"

#include <array>

namespace velk
{
    // The plane a x + b y + c z + d = 0.
    struct plane
    {
        f32 a = 0.f;
        f32 b = 0.f;
        f32 c = 0.f;
        f32 d = 0.f;

        friend bool operator==(const plane&, const plane&) = default;

        // Divides the plane by the length of its normal (a, b, c). A plane
        // without a usable normal is asserted and left as it is.
        void normalize();
    };

    // The six planes that bound what a view-projection shows, in clip-space
    // order: w + x, w - x, w - y, w + y, z, w - z (left, right, top, bottom,
    // near, far). The normals point inwards.
    struct frustum
    {
        std::array<plane, 6> planes;

        static frustum from_view_projection(const float4x4& view_projection);
    };
} // namespace velk
