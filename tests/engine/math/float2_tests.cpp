#include "engine/math/float2.h"

#include <gtest/gtest.h>

#include <vector>

namespace velk
{
    namespace
    {
        std::optional<float2> gap_of(std::vector<float2> directions)
        {
            return find_largest_angular_gap(directions);
        }
    } // namespace

    TEST(find_largest_angular_gap, needs_a_direction_of_usable_length)
    {
        EXPECT_FALSE(gap_of({}));
        EXPECT_FALSE(gap_of({{0.0001f, 0.f}, {0.f, 0.f}}));
        // One direction: its opposite.
        EXPECT_EQ(gap_of({{0.f, 2.f}, {0.f, 0.00001f}}), (float2{-0.f, -1.f}));
    }

    TEST(find_largest_angular_gap, picks_the_middle_of_the_widest_sector)
    {
        // Sorted by atan2(-y, x): (-1, 0) at -pi, (0, 1) at -pi/2, (1, 0) at -0.
        // Gaps pi/2, pi/2 and (from (1, 0) round to (-1, 0)) 2 pi - pi = pi; the
        // middle of that pair is zero, so the perpendicular (d_i.y, -d_i.x).
        EXPECT_EQ(gap_of({{1.f, 0.f}, {0.f, 1.f}, {-1.f, 0.f}}), (float2{0.f, -1.f}));

        // Opposite directions: both gaps are pi, the first wins, and its middle
        // is zero: (d_i.y, -d_i.x) with d_i = (-1, 0).
        EXPECT_EQ(gap_of({{1.f, 0.f}, {-1.f, 0.f}}), (float2{0.f, 1.f}));

        // (0, 1) then (1, 0): gaps pi/2 and 3 pi/2; the larger exceeds pi, so the
        // middle (0.5, 0.5) is negated.
        const std::optional<float2> reflex = gap_of({{1.f, 0.f}, {0.f, 1.f}});
        ASSERT_TRUE(reflex);
        EXPECT_FLOAT_EQ(reflex->x, -0.70710677f);
        EXPECT_FLOAT_EQ(reflex->y, -0.70710677f);
    }

    TEST(find_largest_angular_gap, drops_near_duplicates_of_a_sorted_neighbour)
    {
        // (1, 0.001) sorts first; (1, 0) is within 0.01 of it and is dropped,
        // which leaves one direction.
        const std::optional<float2> result = gap_of({{1.f, 0.f}, {1.f, 0.001f}});
        ASSERT_TRUE(result);
        EXPECT_NEAR(result->x, -1.f, 1e-6f);
        EXPECT_NEAR(result->y, -0.001f, 1e-6f);
    }
} // namespace velk
