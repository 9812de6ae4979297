#include "engine/math/facing.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <limits>

namespace velk
{
    namespace
    {
        // A basis whose rows are not the axes, so that rows and signs are told apart.
        const float3x3 turned{{0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}};
    } // namespace

    TEST(facing, directions_are_basis_rows_and_their_negations)
    {
        EXPECT_EQ(get_facing_direction(turned, facing::up), (float3{0.f, 1.f, 0.f}));
        EXPECT_EQ(get_facing_direction(turned, facing::down), (float3{0.f, -1.f, 0.f}));
        EXPECT_EQ(get_facing_direction(turned, facing::left), (float3{0.f, 0.f, 1.f}));
        EXPECT_EQ(get_facing_direction(turned, facing::right), (float3{0.f, 0.f, -1.f}));
        EXPECT_EQ(get_facing_direction(turned, facing::front), (float3{1.f, 0.f, 0.f}));
        EXPECT_EQ(get_facing_direction(turned, facing::back), (float3{-1.f, 0.f, 0.f}));
        EXPECT_EQ(get_facing_direction(turned, static_cast<facing>(9)), float3{});

        velk::testing::handler_recorder recorder;
        EXPECT_EQ(get_facing_direction(turned, facing::count), float3{});
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
    }

    TEST(facing, find_facing_picks_the_smallest_angle_and_the_first_of_equals)
    {
        const float3x3 identity;
        EXPECT_EQ(find_facing(float3{0.f, 1.f, 0.f}, identity), facing::up);
        EXPECT_EQ(find_facing(float3{0.2f, -3.f, 0.1f}, identity), facing::down);
        EXPECT_EQ(find_facing(float3{0.f, 0.f, -1.f}, identity), facing::back);
        EXPECT_EQ(find_facing(float3{1.f, 0.f, 0.f}, turned), facing::front);
        // Halfway between up and right: up comes first.
        EXPECT_EQ(find_facing(float3{1.f, 1.f, 0.f}, identity), facing::up);
    }

    TEST(facing, find_facing_of_nan_asserts_and_gives_front)
    {
        velk::testing::handler_recorder recorder;
        const f32 nan = std::numeric_limits<f32>::quiet_NaN();
        EXPECT_EQ(find_facing(float3{nan, 0.f, 0.f}, float3x3{}), facing::front);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"facing_found"});
    }

    TEST(facing, names)
    {
        EXPECT_EQ(facing_to_string(facing::up), "up");
        EXPECT_EQ(facing_to_string(facing::back), "back");
        EXPECT_EQ(facing_to_string(static_cast<facing>(7)), "");
        velk::testing::handler_recorder recorder;
        EXPECT_EQ(facing_to_string(facing::count), "???");
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
    }
} // namespace velk
