#include "engine/math/float3x3.h"
#include "engine/math/math_functions.h"
#include "engine/strings/to_string.h"
#include "support/float3_expectations.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <limits>

namespace velk
{
    namespace
    {
        using velk::testing::expect_near;
        using velk::testing::handler_recorder;

        void expect_orthonormal(const float3x3& m)
        {
            EXPECT_NEAR(length(m.r0), 1.f, 1e-6f);
            EXPECT_NEAR(length(m.r1), 1.f, 1e-6f);
            EXPECT_NEAR(length(m.r2), 1.f, 1e-6f);
            EXPECT_NEAR(dot(m.r0, m.r1), 0.f, 1e-6f);
            EXPECT_NEAR(dot(m.r1, m.r2), 0.f, 1e-6f);
            EXPECT_NEAR(dot(m.r0, m.r2), 0.f, 1e-6f);
            EXPECT_TRUE(m.is_rotation());
        }

        const float3 x_axis{1.f, 0.f, 0.f};
        const float3 y_axis{0.f, 1.f, 0.f};
        const float3 z_axis{0.f, 0.f, 1.f};
    } // namespace

    TEST(float3x3, products_are_single_precision_sums_in_index_order)
    {
        // Worked in single precision, rounding after every product and every
        // sum, left to right: out_j = (v0 m0j + v1 m1j) + v2 m2j. A fused
        // multiply-add would round once less and give one unit in the last
        // place more in each component (0xbda3d70d, 0x3e6b851f, 0x3e70a3d9).
        const float3 v{0.1f, 0.2f, 0.3f};
        const float3x3 m{{0.7f, 1.3f, -2.1f}, {0.9f, -0.4f, 1.7f}, {-1.1f, 0.6f, 0.35f}};
        const float3 expected{std::bit_cast<f32>(0xbda3d70cu), std::bit_cast<f32>(0x3e6b851eu),
                              std::bit_cast<f32>(0x3e70a3d8u)};
        EXPECT_EQ(v * m, expected);
        // Row i of a product is row i of the left matrix times the right one.
        const float3x3 product = float3x3::multiply(float3x3{v, x_axis, z_axis}, m);
        EXPECT_EQ(product.r0, expected);
        EXPECT_EQ(product.r1, m.r0);
        EXPECT_EQ(product.r2, m.r2);
    }

    TEST(float3x3, axis_angle_rotation_turns_row_vectors_about_the_axis)
    {
        EXPECT_EQ(float3x3::make_rotation_axis_angle(z_axis, 0.f), float3x3::identity());
        const float3x3 quarter_turn = float3x3::make_rotation_axis_angle(z_axis, half_pi);
        expect_near(x_axis * quarter_turn, y_axis);
        expect_near(y_axis * quarter_turn, -x_axis);
        // A product applies its left matrix first.
        const float3x3 then_about_x = quarter_turn * float3x3::make_rotation_axis_angle(x_axis, half_pi);
        expect_near(x_axis * then_about_x, z_axis);

        handler_recorder recorder;
        (void)float3x3::make_rotation_axis_angle(float3{0.f, 0.f, 2.f}, 1.f);
        ASSERT_EQ(recorder.assert_texts(), std::vector<std::string>{"axis.is_normalized()"});
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/math/float3x3.cpp");
    }

    TEST(float3x3, forward_up_rotation_has_rows_right_up_forward)
    {
        EXPECT_EQ(float3x3::make_rotation_forward_up(z_axis, y_axis), float3x3::identity());

        // Parallel inputs: actual_up = (-up.y, up.x, 0) = (-1, 0, 0);
        // right = (-1, 0, 0) x (0, 1, 0) = (0, 0, -1); up = forward x right.
        const float3x3 parallel = float3x3::make_rotation_forward_up(y_axis, y_axis);
        EXPECT_EQ(parallel, (float3x3{{0.f, 0.f, -1.f}, {-1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}}));
        EXPECT_TRUE(parallel.is_rotation());
        // up.x == up.y: actual_up = (-up.z, 0, up.x) = (-1, 0, 0), right = (0, 1, 0).
        EXPECT_EQ(float3x3::make_rotation_forward_up(z_axis, z_axis),
                  (float3x3{{0.f, 1.f, 0.f}, {-1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}}));

        handler_recorder recorder;
        (void)float3x3::make_rotation_forward_up(float3{0.f, 0.f, 2.f}, float3{0.f, 3.f, 0.f});
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"forward.is_normalized()", "up.is_normalized()"}));
    }

    TEST(float3x3, euler_angles_round_trip_one_angle_at_a_time)
    {
        const float3 cases[] = {{0.3f, 0.f, 0.f},  {-1.2f, 0.f, 0.f}, {0.f, 0.7f, 0.f},
                                {0.f, -2.5f, 0.f}, {0.f, 0.f, 1.1f},  {0.f, 0.f, -0.4f}};
        for (const float3& angles : cases)
        {
            const float3x3 rotation = float3x3::make_rotation_from_euler_angles(angles);
            EXPECT_TRUE(rotation.is_rotation());
            expect_near(rotation.get_euler_angles(), angles, 2e-6f);
        }
        // m[3] above 0.998: (atan2(m[2], m[8]), 0, pi/2).
        EXPECT_EQ(float3x3::make_rotation_from_euler_angles(float3{0.f, 0.f, half_pi}).get_euler_angles(),
                  (float3{0.f, 0.f, half_pi}));
        EXPECT_EQ(float3x3::make_rotation_from_euler_angles(float3{0.f, 0.f, -half_pi}).get_euler_angles(),
                  (float3{0.f, 0.f, -half_pi}));
    }

    TEST(float3x3, is_rotation_tests_the_determinant)
    {
        EXPECT_TRUE(float3x3::identity().is_rotation());
        EXPECT_FALSE((float3x3{x_axis * 2.f, y_axis * 2.f, z_axis * 2.f}.is_rotation()));
        EXPECT_FALSE((float3x3{-x_axis, y_axis, z_axis}.is_rotation())); // a mirror
        EXPECT_TRUE((float3x3{x_axis * 1.009f, y_axis, z_axis}.is_rotation()));
    }

    TEST(float3x3, orthonormalize_builds_rows_from_cross_products)
    {
        const float3x3 skewed{{2.f, 0.3f, 0.f}, {0.2f, 1.5f, 0.1f}, {0.f, 0.f, 7.f}};
        const float3x3 result = skewed.orthonormalize();
        expect_orthonormal(result);
        expect_near(result.r0, normalize(skewed.r0)); // x keeps the first row's direction

        float3x3 in_place = skewed;
        EXPECT_TRUE(in_place.try_orthonormalize());
        expect_orthonormal(in_place);
        expect_near(in_place.r0, result.r0);

        const float3x3 flat{x_axis, x_axis * 2.f, z_axis};
        float3x3 unchanged = flat;
        EXPECT_FALSE(unchanged.try_orthonormalize());
        EXPECT_EQ(unchanged, flat);

        // Each of the three normalizations fails on a zero matrix.
        handler_recorder recorder;
        (void)float3x3{float3{}, float3{}, float3{}}.orthonormalize();
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>(3, "len > float3::min_normalize_length"));
    }

    TEST(float3x3, axis_and_angle_of_the_identity_and_of_half_turns)
    {
        const axis_and_angle identity = float3x3::identity().get_axis_and_angle();
        EXPECT_TRUE(identity.is_identity);
        EXPECT_EQ(identity.axis, x_axis);
        EXPECT_EQ(identity.angle, 0.f);

        // A half turn is symmetric; the largest of (m[k] + 1) / 2 on the
        // diagonal gives the axis. Earlier library calls may have left errno
        // set; that must not fail the square root's check.
        const float3 axes[] = {x_axis, y_axis, z_axis, normalize(float3{1.f, 1.f, 0.f})};
        for (const float3& axis : axes)
        {
            errno = EDOM;
            const axis_and_angle half_turn = float3x3::make_rotation_axis_angle(axis, pi).get_axis_and_angle();
            EXPECT_FALSE(half_turn.is_identity);
            EXPECT_EQ(half_turn.angle, pi);
            expect_near(half_turn.axis, axis, 1e-6f);
        }
    }

    TEST(float3x3, axis_and_angle_of_a_general_rotation)
    {
        const float3 axis = normalize(float3{1.f, 2.f, -2.f});
        const axis_and_angle result = float3x3::make_rotation_axis_angle(axis, 1.2f).get_axis_and_angle();
        EXPECT_FALSE(result.is_identity);
        EXPECT_NEAR(result.angle, 1.2f, 1e-6f);
        expect_near(result.axis, axis);

        // A symmetric matrix that is no turn of a unit axis: the three
        // diagonal halves are below 0.01, so the fixed axis (0.7071, 0.7071, 0).
        const float3x3 degenerate{-x_axis, -y_axis, -z_axis};
        const axis_and_angle fallback = degenerate.get_axis_and_angle();
        EXPECT_EQ(fallback.axis, (float3{0.7071f, 0.7071f, 0.f}));
        EXPECT_EQ(fallback.angle, pi);
    }

    TEST(float3x3, equality_counts_nan_components_as_equal)
    {
        const f32 nan = std::numeric_limits<f32>::quiet_NaN();
        EXPECT_EQ((float3x3{{nan, 0.f, 0.f}, y_axis, z_axis}), (float3x3{{nan, 0.f, 0.f}, y_axis, z_axis}));
        EXPECT_EQ((float3x3{{-0.f, 0.f, 1.f}, y_axis, z_axis}), (float3x3{{0.f, 0.f, 1.f}, y_axis, z_axis}));
        EXPECT_NE((float3x3{{1.f, 0.f, 0.f}, y_axis, z_axis}), (float3x3{{1.f, 0.f, 1e-7f}, y_axis, z_axis}));
    }

    TEST(float3x3, text_writes_rows_in_braces_with_the_callers_number_format)
    {
        EXPECT_EQ((float3{1.5f, -2.f, 0.25f}.to_string({})), "1.5, -2, 0.25");
        EXPECT_EQ((float3{1.5f, -2.f, 0.25f}.to_string({.precision = 1, .force_sign = true})), "+1.5, -2.0, +0.2");
        EXPECT_EQ(float3x3::identity().to_string({}), "{ 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 }");
    }
} // namespace velk
