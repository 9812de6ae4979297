#include "engine/math/float3.h"
#include "engine/math/math_functions.h"
#include "support/float3_expectations.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <bit>

namespace velk
{
    namespace
    {
        using velk::testing::expect_near;
        using velk::testing::handler_recorder;
    } // namespace

    TEST(float3, normalizing_below_the_minimum_length_gives_the_x_axis)
    {
        EXPECT_EQ((float3{1e-7f, 0.f, 0.f}.get_normalized_or_x_axis()), (float3{1.f, 0.f, 0.f}));
        EXPECT_EQ((float3{0.f, 0.f, 0.f}.get_normalized_or_x_axis()), (float3{1.f, 0.f, 0.f}));
        // 3/5 and 4/5 divide exactly to the floats nearest to 0.6 and 0.8.
        EXPECT_EQ((float3{3.f, 0.f, -4.f}.get_normalized_or_x_axis()), (float3{0.6f, 0.f, -0.8f}));

        handler_recorder recorder;
        EXPECT_EQ(normalize(float3{0.f, 1e-7f, 0.f}), (float3{1.f, 0.f, 0.f}));
        ASSERT_EQ(recorder.assert_texts(), std::vector<std::string>{"len > float3::min_normalize_length"});
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/math/float3.cpp");
        EXPECT_EQ(normalize(float3{0.f, 2.f, 0.f}), (float3{0.f, 1.f, 0.f}));
    }

    TEST(float3, is_normalized_allows_a_squared_length_within_a_ten_thousandth)
    {
        EXPECT_TRUE((float3{1.f, 0.009f, 0.f}.is_normalized()));  // 1.000081
        EXPECT_FALSE((float3{1.f, 0.011f, 0.f}.is_normalized())); // 1.000121
        EXPECT_FALSE((float3{0.f, 0.f, 0.f}.is_normalized()));
    }

    TEST(float3, division_asserts_a_positive_scalar)
    {
        EXPECT_EQ((float3{2.f, 4.f, 6.f} / 2.f), (float3{1.f, 2.f, 3.f}));
        handler_recorder recorder;
        (void)(float3{1.f, 1.f, 1.f} / -1.f);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"scalar > 0.f"});
    }

    TEST(float3, triangle_normal_is_empty_for_a_degenerate_triangle)
    {
        const std::optional<float3> normal =
            triangle_normal(float3{0.f, 0.f, 0.f}, float3{2.f, 0.f, 0.f}, float3{0.f, 3.f, 0.f});
        ASSERT_TRUE(normal.has_value());
        EXPECT_EQ(*normal, (float3{0.f, 0.f, 1.f}));
        EXPECT_FALSE(triangle_normal(float3{0.f, 0.f, 0.f}, float3{1.f, 1.f, 1.f}, float3{2.f, 2.f, 2.f}));
    }

    TEST(float3, project_onto_plane_normalized_falls_back_for_parallel_vectors)
    {
        const float3 up{0.f, 1.f, 0.f};
        expect_near(float3::project_onto_plane_normalized(float3{3.f, 5.f, 4.f}, up), float3{0.6f, 0.f, 0.8f});
        // v along the normal: (n.y, n.x, n.z) = (1, 0, 0) is projected instead.
        EXPECT_EQ(float3::project_onto_plane_normalized(float3{0.f, 2.f, 0.f}, up), (float3{1.f, 0.f, 0.f}));

        // With the normal (0, 0, 1) the swapped vector is the normal itself, so
        // the fallback's normalization fails and gives the x axis.
        handler_recorder recorder;
        EXPECT_EQ(float3::project_onto_plane_normalized(float3{0.f, 0.f, 3.f}, float3{0.f, 0.f, 1.f}),
                  (float3{1.f, 0.f, 0.f}));
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"len > float3::min_normalize_length"});
    }

    TEST(float3, project_onto_direction_asserts_a_unit_direction)
    {
        EXPECT_EQ(project_onto_direction(float3{2.f, 3.f, 4.f}, float3{0.f, 1.f, 0.f}), (float3{0.f, 3.f, 0.f}));
        handler_recorder recorder;
        (void)project_onto_direction(float3{2.f, 3.f, 4.f}, float3{0.f, 2.f, 0.f});
        ASSERT_EQ(recorder.assert_texts(), std::vector<std::string>{"v.is_normalized()"});
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/math/math_functions.cpp");
    }

    TEST(float3, signed_angle_between_takes_its_sign_from_the_axis)
    {
        const float3 x_axis{1.f, 0.f, 0.f};
        const float3 y_axis{0.f, 1.f, 0.f};
        EXPECT_FLOAT_EQ(signed_angle_between(x_axis, y_axis, float3{0.f, 0.f, 1.f}), half_pi);
        EXPECT_FLOAT_EQ(signed_angle_between(x_axis, y_axis, float3{0.f, 0.f, -1.f}), -half_pi);
        // Opposite vectors: the cross product is zero, its projection +0, and
        // the copied sign keeps the angle positive.
        EXPECT_EQ(signed_angle_between(x_axis, float3{-1.f, 0.f, 0.f}, float3{0.f, 0.f, 1.f}), pi);
        EXPECT_FALSE(std::signbit(signed_angle_between(x_axis, x_axis, y_axis)));
    }

    TEST(float3, clamp_length_leaves_shorter_vectors_bit_for_bit)
    {
        const float3 short_vector{0.1f, 0.2f, 0.3f};
        const float3 kept = clamp_length(short_vector, 10.f);
        EXPECT_EQ(std::bit_cast<u32>(kept.x), std::bit_cast<u32>(short_vector.x));
        EXPECT_EQ(std::bit_cast<u32>(kept.y), std::bit_cast<u32>(short_vector.y));
        EXPECT_EQ(std::bit_cast<u32>(kept.z), std::bit_cast<u32>(short_vector.z));
        // 3, 0, 4 has length 5: scaled by 1/5.
        EXPECT_EQ(clamp_length(float3{3.f, 0.f, 4.f}, 1.f), (float3{3.f * 0.2f, 0.f, 4.f * 0.2f}));

        handler_recorder recorder;
        (void)clamp_length(short_vector, -1.f);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"max_length >= 0.f"});
    }

    TEST(math_functions, checked_sqrt_ignores_an_error_left_by_an_earlier_call)
    {
        errno = EDOM; // as an earlier, unrelated library call may leave it
        EXPECT_EQ(checked_sqrt(4.f), 2.f);

        handler_recorder recorder;
        const f32 root = checked_sqrt(-1.f);
        EXPECT_TRUE(std::isnan(root));
        ASSERT_EQ(recorder.assert_texts(), std::vector<std::string>{"errno == 0"});
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/math/math_functions.cpp");
    }
} // namespace velk
