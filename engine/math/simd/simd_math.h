#pragma once

#include "engine/math/float3.h"
#include "engine/math/float4.h"
#include "engine/math/float4x4.h"

namespace velk
{
    // True when any of the x, y and z lanes is NaN.
    bool has_nan(const float4& v);

    // The sine and cosine of an angle in radians, by reduction to [-pi, pi]
    // and fixed polynomials, so that every computer gets the same bits.
    void scalar_sin_cos(f32* out_sin, f32* out_cos, f32 angle);

    // The view matrix of an eye at eye looking along direction. Zero vectors
    // normalize to zero; infinite ones to NaN.
    float4x4 matrix_look_to(const float3& eye, const float3& direction, const float3& up);

    // The left-handed perspective projection. Arguments below their minimum
    // (fov_angle_y 0.1, aspect_ratio 0.1, near_z 0.01, far_z 1) or NaN are
    // logged as warnings and replaced by the minimum; a far distance not more
    // than 1 beyond the near one is logged and moved 1 further away.
    float4x4 matrix_perspective_fov(f32 fov_angle_y, f32 aspect_ratio, f32 near_z, f32 far_z);

    // The screen position (x, y) and depth (z) of a point seen through the
    // given viewport and world, view and projection matrices.
    float3 project_to_viewport(const float3& point, f32 viewport_left, f32 viewport_top, f32 viewport_width,
                               f32 viewport_height, f32 viewport_min_depth, f32 viewport_max_depth,
                               const float4x4& projection, const float4x4& view, const float4x4& world);

    // The inverse by cofactors: the adjugate times one reciprocal of the
    // determinant. A singular matrix yields infinities or NaN. The
    // determinant is written to out_determinant when it is given.
    float4x4 matrix_inverse(const float4x4& m, f32* out_determinant = nullptr);

    // Whether the ray from origin along direction hits the triangle a, b, c
    // in front of the origin; out_distance is the distance along the ray on a
    // hit, else 0.
    bool ray_intersects_triangle(const float3& origin, const float3& direction, const float3& a, const float3& b,
                                 const float3& c, f32& out_distance);
} // namespace velk
