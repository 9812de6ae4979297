#pragma once

#include "engine/math/float3.h"
#include "engine/math/float3x3.h"
#include "engine/math/float4x4.h"
#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"

namespace velk
{
    struct camera_projection_id_tag;
    // Changes whenever the projection is recomputed, so that users of the
    // matrices can tell that theirs are out of date.
    using camera_projection_id = named_integral<i32, camera_projection_id_tag>;

    // A view's perspective projection: its parameters and the matrices
    // computed from them. Angles are in radians.
    struct camera_projection
    {
        camera_projection_id id{0};
        // Kept for the owner; not read here.
        u32 viewport_width = 0;
        u32 viewport_height = 0;
        f32 aspect_ratio = 0.f;
        // Horizontal field of view, derived from the vertical one and the aspect ratio.
        f32 fov_x = 0.f;
        f32 fov_y = 0.f;
        f32 far_z = 0.f;
        f32 near_z = 0.f;
        float4x4 projection;
        float4x4 inverse_projection;

        // Counts a change and, when the vertical field of view and the aspect
        // ratio are positive, recomputes the horizontal field of view and the
        // matrices; otherwise the matrices stay as they were.
        void update_matrix();

        // The view matrix of a camera at the position looking along the
        // rotation's forward row with its up row, its inverse (the camera's
        // transform) and the view-projection product.
        static void make_view_matrices(const camera_projection& projection, const float3& position,
                                       const float3x3& rotation, float4x4& out_view, float4x4& out_camera_transform,
                                       float4x4& out_view_projection);
    };
} // namespace velk
