#include "engine/math/circle_cluster.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <limits>

namespace velk
{
    namespace
    {
        const circle small{{0.f, 0.f}, 1.f};
        const circle large{{10.f, 0.f}, 2.f};
    } // namespace

    TEST(circle_cluster, closest_circle_is_the_nearest_edge_or_the_circle_holding_the_point)
    {
        const circle_cluster cluster{{small, large}};

        const closest_circle outside = cluster.get_closest_circle(float2{4.f, 0.f});
        EXPECT_EQ(outside.circle, small);
        EXPECT_EQ(outside.closest_point, (float2{1.f, 0.f}));
        EXPECT_EQ(outside.distance, 3.f);

        const closest_circle inside = cluster.get_closest_circle(float2{9.f, 0.5f});
        EXPECT_EQ(inside.circle, large);
        EXPECT_EQ(inside.closest_point, (float2{9.f, 0.5f}));
        EXPECT_EQ(inside.distance, 0.f);

        // 4.5 lies 3.5 from both edges: the first circle wins.
        EXPECT_EQ(cluster.get_closest_circle(float2{4.5f, 0.f}).circle, small);
        EXPECT_EQ((circle_cluster{{large, small}}.get_closest_circle(float2{4.5f, 0.f}).circle), large);
    }

    TEST(circle_cluster, empty_cluster_has_no_closest_circle)
    {
        const closest_circle none = circle_cluster{}.get_closest_circle(float2{1.f, 2.f});
        EXPECT_EQ(none.circle, circle{});
        EXPECT_EQ(none.closest_point, float2{});
        EXPECT_EQ(none.distance, std::numeric_limits<f32>::max());
    }

    TEST(circle_cluster, a_negative_radius_at_the_point_asserts_the_division)
    {
        const circle_cluster cluster{{circle{{0.f, 0.f}, -1.f}}};
        velk::testing::handler_recorder recorder;
        (void)cluster.get_closest_circle(float2{0.f, 0.f});
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"scalar > 0.f"});
    }

    TEST(circle_cluster, bounds_center_on_the_box_around_all_circles)
    {
        const circle_cluster cluster{{small, large}};
        EXPECT_EQ(cluster.get_bounding_circle(float2{0.f, 0.f}), (circle{{0.f, 0.f}, 12.f}));
        // The box runs from x -1 to 12 and y -2 to 2; both circles reach 6.5 from (5.5, 0).
        EXPECT_EQ(cluster.get_bounds(), (circle{{5.5f, 0.f}, 6.5f}));
    }

    TEST(circle_cluster, bounds_of_an_empty_cluster_are_asserted)
    {
        velk::testing::handler_recorder recorder;
        EXPECT_EQ(circle_cluster{}.get_bounds(), circle{});
        EXPECT_EQ(circle_cluster{}.get_bounding_circle(float2{1.f, 1.f}), (circle{{1.f, 1.f}, 0.f}));
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"!circles.empty()", "!circles.empty()"}));
    }
} // namespace velk
