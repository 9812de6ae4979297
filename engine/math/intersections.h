#pragma once

#include "engine/collections/inplace_vector.h"
#include "engine/math/float2.h"
#include "engine/math/float3.h"

#include <optional>

namespace velk
{
    // Where two 2D lines cross, as parameters along each: a0 + t_a (a1 - a0)
    // equals b0 + t_b (b1 - b0).
    struct line_intersection_2d
    {
        f32 t_a = 0.f;
        f32 t_b = 0.f;
    };

    // The lines through a0, a1 and through b0, b1; no result when they are
    // (nearly) parallel.
    std::optional<line_intersection_2d> intersect_lines_2d(const float2& a0, const float2& a1, const float2& b0,
                                                           const float2& b1);

    // The parameter along the first segment (origin p, delta r) where it meets
    // the second (origin q, delta s), or no result. Collinear segments meet
    // where the first segment reaches the second's start or end.
    std::optional<f32> intersect_segments_2d(const float2& p, const float2& r, const float2& q, const float2& s);

    // The parameters of the points where the line origin + t direction meets
    // the sphere, smaller first: none, one when the line touches it, or two.
    // direction_length_squared is dot(direction, direction), which callers
    // often have at hand.
    inplace_vector<f32, 2> intersect_line_sphere(const float3& center, f32 radius, const float3& origin,
                                                 const float3& direction, f32 direction_length_squared);

    // The same for a 2D ray and a circle.
    inplace_vector<f32, 2> intersect_ray_circle(const float2& center, f32 radius, const float2& origin,
                                                const float2& direction);
} // namespace velk
