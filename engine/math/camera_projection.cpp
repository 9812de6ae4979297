#include "engine/math/camera_projection.h"

#include "engine/math/simd/simd_math.h"

#include <cmath>

namespace velk
{
    void camera_projection::update_matrix()
    {
        ++id;
        if (fov_y > 0.f && aspect_ratio > 0.f)
        {
            fov_x = 2.f * std::atan(std::tan(fov_y / 2.f) * aspect_ratio);
            projection = matrix_perspective_fov(fov_y, aspect_ratio, near_z, far_z);
            inverse_projection = matrix_inverse(projection);
        }
    }

    void camera_projection::make_view_matrices(const camera_projection& projection, const float3& position,
                                               const float3x3& rotation, float4x4& out_view,
                                               float4x4& out_camera_transform, float4x4& out_view_projection)
    {
        out_view = matrix_look_to(position, rotation.r2, rotation.r1);
        out_camera_transform = matrix_inverse(out_view);
        out_view_projection = out_view * projection.projection;
    }
} // namespace velk
