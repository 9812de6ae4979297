#include "engine/math/line_segment.h"

#include <gtest/gtest.h>

namespace velk
{
    TEST(line_segment, closest_point_with_and_without_clamping)
    {
        const line_segment segment{{1.f, 0.f, 0.f}, {2.f, 0.f, 0.f}};
        EXPECT_EQ(segment.get_closest_point(float3{2.f, 5.f, 0.f}, true), (float3{2.f, 0.f, 0.f}));
        EXPECT_EQ(segment.get_closest_point(float3{10.f, 1.f, 0.f}, true), (float3{3.f, 0.f, 0.f}));
        EXPECT_EQ(segment.get_closest_point(float3{10.f, 1.f, 0.f}, false), (float3{10.f, 0.f, 0.f}));
        EXPECT_EQ(segment.get_closest_point(float3{-5.f, 1.f, 0.f}, true), (float3{1.f, 0.f, 0.f}));
    }

    TEST(line_segment, a_segment_without_length_runs_along_x)
    {
        const line_segment point{{1.f, 1.f, 1.f}, {0.f, 0.f, 0.f}};
        EXPECT_EQ(point.get_closest_point(float3{5.f, 3.f, 3.f}, true), (float3{1.f, 1.f, 1.f}));
        EXPECT_EQ(point.get_closest_point(float3{5.f, 3.f, 3.f}, false), (float3{5.f, 1.f, 1.f}));
    }

    TEST(line_segment, segments_are_close_by_both_ends_and_the_angle)
    {
        const line_segment a{{0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}};
        const line_segment moved{{0.5f, 0.f, 0.f}, {10.f, 0.f, 0.f}};
        EXPECT_TRUE(segments_are_close(a, moved, 0.5f, 0.f));
        EXPECT_FALSE(segments_are_close(a, moved, 0.4f, 1.f));

        // Same start, end 1 apart, about 0.0997 radians apart.
        const line_segment turned{{0.f, 0.f, 0.f}, {10.f, 1.f, 0.f}};
        EXPECT_TRUE(segments_are_close(a, turned, 1.f, 0.1f));
        EXPECT_FALSE(segments_are_close(a, turned, 1.f, 0.09f));
        EXPECT_FALSE(segments_are_close(a, turned, 0.9f, 0.1f));

        // Points count as running along x.
        const line_segment point{{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}};
        EXPECT_TRUE(segments_are_close(point, point, 0.f, 0.f));
    }
} // namespace velk
