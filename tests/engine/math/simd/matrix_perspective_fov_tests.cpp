#include "engine/math/simd/simd_math.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        // The log lines of one call.
        std::vector<std::string> logs_of(f32 fov, f32 aspect, f32 near_z, f32 far_z, float4x4& out)
        {
            handler_recorder recorder(error_handler_result::skip, true);
            out = matrix_perspective_fov(fov, aspect, near_z, far_z);
            return recorder.log_texts();
        }
    } // namespace

    TEST(matrix_perspective_fov, default_camera_values)
    {
        float4x4 m;
        EXPECT_TRUE(logs_of(0.7853982f, 16.f / 9.f, 1.f, 2000000.f, m).empty());
        // h = cos(pi/8) / sin(pi/8) = 1 / tan(pi/8).
        EXPECT_NEAR(m.r1.y, 2.4142135f, 2e-7f);
        EXPECT_EQ(m.r0.x, m.r1.y / (16.f / 9.f));
        const f32 r = 2000000.f / (2000000.f - 1.f);
        EXPECT_EQ(m.r2, (float4{0.f, 0.f, r, 1.f}));
        EXPECT_EQ(m.r3, (float4{0.f, 0.f, -r, 0.f}));
        EXPECT_EQ(m.r0.y, 0.f);
        EXPECT_EQ(m.r1.x, 0.f);
    }

    TEST(matrix_perspective_fov, arguments_below_their_minimum_are_logged_and_replaced)
    {
        float4x4 m;
        EXPECT_EQ(logs_of(0.7853982f, 1.f, 0.f, 100.f, m),
                  std::vector<std::string>{"WARNING: matrix_perspective_fov_value near_z (0) must be >= 0.01"});
        const f32 r = 100.f / (100.f - 0.01f);
        EXPECT_EQ(m.r3.z, -r * 0.01f);

        const f32 nan = std::numeric_limits<f32>::quiet_NaN();
        EXPECT_EQ(logs_of(nan, -2.f, 1.f, 0.5f, m),
                  (std::vector<std::string>{"WARNING: matrix_perspective_fov_value fov_angle_y (nan) must be >= 0.1",
                                            "WARNING: matrix_perspective_fov_value aspect_ratio (-2) must be >= 0.1",
                                            "WARNING: matrix_perspective_fov_value far_z (0.5) must be >= 1",
                                            "WARNING: matrix_perspective_fov_value near_z(1) and far_z(1) must be "
                                            "different"}));
        EXPECT_FALSE(std::isnan(m.r1.y));
        EXPECT_EQ(m.r2.z, 2.f / (2.f - 1.f));
    }

    TEST(matrix_perspective_fov, near_and_far_too_close_move_far_away)
    {
        float4x4 m;
        EXPECT_EQ(logs_of(0.7853982f, 1.f, 10.f, 10.5f, m),
                  std::vector<std::string>{
                      "WARNING: matrix_perspective_fov_value near_z(10) and far_z(10.5) must be different"});
        EXPECT_EQ(m.r2.z, 11.5f / (11.5f - 10.f));
        EXPECT_EQ(m.r3.z, -(11.5f / (11.5f - 10.f)) * 10.f);

        // Exactly 1 apart is still too close; the order does not matter.
        EXPECT_EQ(logs_of(0.7853982f, 1.f, 5.f, 4.f, m).size(), 1u);
        EXPECT_EQ(m.r2.z, 5.f / (5.f - 5.f));
    }
} // namespace velk
