#include "engine/math/polygon.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        // The clockwise square (y up) with the lower left corner at (x, y).
        polygon square(f32 x, f32 y, f32 size)
        {
            return polygon{{{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}}};
        }
    } // namespace

    TEST(polygon, clockwise_means_a_positive_signed_area)
    {
        EXPECT_TRUE(square(0.f, 0.f, 1.f).is_clockwise());
        EXPECT_FALSE((polygon{{{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}}}.is_clockwise()));
        EXPECT_FALSE((polygon{{{0.f, 0.f}, {1.f, 1.f}, {2.f, 2.f}}}.is_clockwise()));
        EXPECT_FALSE(polygon{}.is_clockwise());
    }

    TEST(polygon, contains_point_by_crossing_parity)
    {
        const polygon l_shape{{{0.f, 0.f}, {0.f, 2.f}, {1.f, 2.f}, {1.f, 1.f}, {2.f, 1.f}, {2.f, 0.f}}};
        EXPECT_TRUE(l_shape.contains_point(float2{0.5f, 1.5f}));
        EXPECT_TRUE(l_shape.contains_point(float2{1.5f, 0.5f}));
        EXPECT_FALSE(l_shape.contains_point(float2{1.5f, 1.5f}));
        EXPECT_FALSE(l_shape.contains_point(float2{-0.5f, 0.5f}));
        EXPECT_FALSE(polygon{}.contains_point(float2{}));
        const polygon flat{{{0.f, 0.f}, {1.f, 1.f}, {2.f, 2.f}}};
        EXPECT_FALSE(flat.contains_point(float2{1.f, 1.f}));
        EXPECT_FALSE(flat.contains_point(float2{0.5f, 0.6f}));
    }

    TEST(polygon, merge_with_a_polygon_inside_gives_the_outer_one)
    {
        const polygon outer = square(0.f, 0.f, 4.f);
        const polygon inner = square(1.f, 1.f, 1.f);
        EXPECT_EQ(outer.merge(inner), outer);
        EXPECT_EQ(inner.merge(outer), outer);
    }

    TEST(polygon, merge_of_disjoint_polygons_is_empty)
    {
        const std::optional<polygon> merged = square(0.f, 0.f, 1.f).merge(square(5.f, 5.f, 1.f));
        ASSERT_TRUE(merged.has_value());
        EXPECT_TRUE(merged->vertices.empty());
    }

    TEST(polygon, merge_of_overlapping_squares_walks_the_outline)
    {
        const std::optional<polygon> merged = square(0.f, 0.f, 2.f).merge(square(1.f, 1.f, 2.f));
        const polygon expected{
            {{0.f, 0.f}, {0.f, 2.f}, {1.f, 2.f}, {1.f, 3.f}, {3.f, 3.f}, {3.f, 1.f}, {2.f, 1.f}, {2.f, 0.f}}};
        EXPECT_EQ(merged, expected);
        // The walk starts at the leftmost vertex whichever polygon holds it.
        EXPECT_EQ(square(1.f, 1.f, 2.f).merge(square(0.f, 0.f, 2.f)), expected);
    }

    TEST(polygon, merge_of_squares_touching_along_an_edge)
    {
        // The shared edge's end points stay in the outline as straight-through vertices.
        const polygon expected{{{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {2.f, 1.f}, {2.f, 0.f}, {1.f, 0.f}}};
        EXPECT_EQ(square(0.f, 0.f, 1.f).merge(square(1.f, 0.f, 1.f)), expected);
    }

    TEST(polygon, merge_gives_no_value_when_the_walk_does_not_come_back_to_its_start)
    {
        // The start vertex (1, 2) lies on the other square's left edge: the
        // walk along that edge passes the start without stopping on it and
        // goes round until the point limit ends it.
        EXPECT_FALSE(square(1.f, 2.f, 2.f).merge(square(1.f, 1.f, 2.f)).has_value());
    }

    TEST(polygon, merge_asserts_the_winding_and_refuses_two_empty_polygons)
    {
        velk::testing::handler_recorder recorder;
        EXPECT_FALSE(polygon{}.merge(polygon{}).has_value());
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"is_clockwise()", "p.is_clockwise()",
                                                                     "!vertices.empty() && !p.vertices.empty()"}));
        recorder.clear();
        // One empty polygon: the other is the union.
        EXPECT_EQ(square(0.f, 0.f, 1.f).merge(polygon{}), square(0.f, 0.f, 1.f));
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"p.is_clockwise()"});
    }
} // namespace velk
