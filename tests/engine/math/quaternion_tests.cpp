#include "engine/math/float3x3.h"
#include "engine/math/math_functions.h"
#include "engine/math/quaternion.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        const float3 unit_x{1.f, 0.f, 0.f};
        const float3 unit_y{0.f, 1.f, 0.f};
        const float3 unit_z{0.f, 0.f, 1.f};
    } // namespace

    TEST(quaternion, from_rotation_takes_each_branch_of_the_largest_term)
    {
        // Identity: w term 4, scaled by 0.5 / sqrt(4).
        EXPECT_EQ(quaternion::from_rotation(float3x3::identity()), (quaternion{0.f, 0.f, 0.f, 1.f}));
        // Half turns about z (m[8] >= 0, m[0] < -m[4]), x (m[8] < 0, m[0] > m[4])
        // and y: the z, x and y terms are 4, the rest 0.
        EXPECT_EQ(quaternion::from_rotation(float3x3{-unit_x, -unit_y, unit_z}), (quaternion{0.f, 0.f, 1.f, 0.f}));
        EXPECT_EQ(quaternion::from_rotation(float3x3{unit_x, -unit_y, -unit_z}), (quaternion{1.f, 0.f, 0.f, 0.f}));
        EXPECT_EQ(quaternion::from_rotation(float3x3{-unit_x, unit_y, -unit_z}), (quaternion{0.f, 1.f, 0.f, 0.f}));

        const quaternion q = quaternion::from_rotation(float3x3::make_rotation_axis_angle(unit_z, 1.f));
        EXPECT_NEAR(q.z, std::sin(0.5f), 1e-6f);
        EXPECT_NEAR(q.w, std::cos(0.5f), 1e-6f);

        handler_recorder recorder;
        (void)quaternion::from_rotation(float3x3{unit_x * 2.f, unit_y, unit_z});
        ASSERT_EQ(recorder.assert_texts(), std::vector<std::string>{"rotation.is_rotation()"});
    }

    TEST(quaternion, nlerp_blends_along_the_shorter_arc)
    {
        const quaternion a{0.f, 0.f, 0.f, 1.f};
        const quaternion b{0.f, 2.f, 0.f, 0.f};
        EXPECT_EQ(nlerp(a, b, 1.f), (quaternion{0.f, 1.f, 0.f, 0.f}));
        const quaternion middle = nlerp(a, b, 0.5f);
        EXPECT_FLOAT_EQ(middle.y, 0.8944272f); // (0, 1, 0, 0.5) normalized
        EXPECT_FLOAT_EQ(middle.w, 0.4472136f);
        // a = -b: a is negated first, so the blend is b, not zero.
        const quaternion c{0.f, 0.6f, 0.f, 0.8f};
        const quaternion flipped = nlerp(quaternion{0.f, -0.6f, 0.f, -0.8f}, c, 0.5f);
        EXPECT_FLOAT_EQ(flipped.y, 0.6f);
        EXPECT_FLOAT_EQ(flipped.w, 0.8f);
    }

    TEST(quaternion, nlerp_asserts_its_parameter_and_a_usable_blend)
    {
        handler_recorder recorder;
        (void)nlerp(quaternion{}, quaternion{}, 1.5f);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"is_within_inclusive(0.f, 1.f, t)"});
        recorder.clear();

        const quaternion zero{0.f, 0.f, 0.f, 0.f};
        EXPECT_EQ(nlerp(zero, zero, 0.5f), quaternion::identity());
        ASSERT_EQ(recorder.assert_texts(), std::vector<std::string>{"len > quaternion::min_normalize_length"});
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/math/quaternion.cpp");
    }
} // namespace velk
