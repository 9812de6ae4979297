#include "engine/math/camera_projection.h"
#include "engine/math/simd/simd_math.h"
#include "support/float3_expectations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velk
{
    TEST(camera_projection, starts_with_zero_parameters_and_identity_matrices)
    {
        const camera_projection projection;
        EXPECT_EQ(projection.id, camera_projection_id{0});
        EXPECT_EQ(projection.viewport_width, 0u);
        EXPECT_EQ(projection.fov_y, 0.f);
        EXPECT_EQ(projection.projection, float4x4::identity());
        EXPECT_EQ(projection.inverse_projection, float4x4::identity());
    }

    TEST(camera_projection, update_without_field_of_view_only_counts)
    {
        camera_projection projection;
        projection.aspect_ratio = 1.f;
        projection.update_matrix();
        EXPECT_EQ(projection.id, camera_projection_id{1});
        EXPECT_EQ(projection.fov_x, 0.f);
        EXPECT_EQ(projection.projection, float4x4::identity());

        projection.fov_y = 1.f;
        projection.aspect_ratio = 0.f;
        projection.update_matrix();
        EXPECT_EQ(projection.id, camera_projection_id{2});
        EXPECT_EQ(projection.projection, float4x4::identity());
    }

    TEST(camera_projection, update_derives_the_horizontal_field_of_view_and_both_matrices)
    {
        camera_projection projection;
        projection.fov_y = 0.7853982f;
        projection.aspect_ratio = 16.f / 9.f;
        projection.near_z = 1.f;
        projection.far_z = 2000000.f;
        projection.update_matrix();
        EXPECT_EQ(projection.id, camera_projection_id{1});
        // 2 atan(tan(pi/8) * 16/9) = 2 atan(0.7363797)
        EXPECT_NEAR(projection.fov_x, 1.2694539f, 1e-6f);
        EXPECT_EQ(projection.projection, matrix_perspective_fov(0.7853982f, 16.f / 9.f, 1.f, 2000000.f));
        EXPECT_EQ(projection.inverse_projection, matrix_inverse(projection.projection));
    }

    TEST(camera_projection, view_matrices_look_along_the_forward_row)
    {
        camera_projection projection;
        projection.fov_y = 1.f;
        projection.aspect_ratio = 1.f;
        projection.near_z = 1.f;
        projection.far_z = 100.f;
        projection.update_matrix();

        // Forward is +x, up is +y.
        const float3x3 rotation{{0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}};
        const float3 position{1.f, 2.f, 3.f};
        float4x4 view;
        float4x4 camera_transform;
        float4x4 view_projection;
        camera_projection::make_view_matrices(projection, position, rotation, view, camera_transform, view_projection);

        const float4 ahead = float4{2.f, 2.f, 3.f, 1.f} * view;
        velk::testing::expect_near(float3{ahead.x, ahead.y, ahead.z}, float3{0.f, 0.f, 1.f});
        const float4 back = float4{0.f, 0.f, 1.f, 1.f} * camera_transform;
        velk::testing::expect_near(float3{back.x, back.y, back.z}, float3{2.f, 2.f, 3.f});
        EXPECT_EQ(view_projection, view * projection.projection);
    }
} // namespace velk
