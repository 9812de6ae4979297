#include "engine/math/intersections.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace velk
{
    namespace
    {
        std::vector<f32> intersection_values(const inplace_vector<f32, 2>& values)
        {
            return {values.begin(), values.end()};
        }
    } // namespace

    TEST(intersect_lines_2d, gives_the_parameters_along_both_lines)
    {
        const std::optional<line_intersection_2d> cross =
            intersect_lines_2d(float2{0.f, 0.f}, float2{2.f, 0.f}, float2{3.f, -1.f}, float2{3.f, 3.f});
        ASSERT_TRUE(cross.has_value());
        EXPECT_EQ(cross->t_a, 1.5f); // beyond a1: the lines are unbounded
        EXPECT_EQ(cross->t_b, 0.25f);

        // Parallel, and nearly parallel (|den| = 0.0005).
        EXPECT_FALSE(intersect_lines_2d(float2{0.f, 0.f}, float2{1.f, 0.f}, float2{0.f, 1.f}, float2{1.f, 1.f}));
        EXPECT_FALSE(intersect_lines_2d(float2{0.f, 0.f}, float2{1.f, 0.f}, float2{0.f, 1.f}, float2{1.f, 1.0005f}));
    }

    TEST(intersect_segments_2d, cases)
    {
        struct segment_case
        {
            const char* name;
            float2 p, r, q, s;
            std::optional<f32> expected;
        };
        const segment_case cases[] = {
            {"crossing diagonals of the unit square", {0.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}, {1.f, -1.f}, 0.5f},
            {"touching at the first segment's end", {0.f, 0.f}, {1.f, 0.f}, {1.f, -1.f}, {0.f, 2.f}, 1.f},
            {"crossing beyond the first segment", {0.f, 0.f}, {1.f, 0.f}, {2.f, -1.f}, {0.f, 2.f}, std::nullopt},
            {"crossing beyond the second segment", {0.f, 0.f}, {1.f, 0.f}, {0.5f, 1.f}, {0.f, 0.5f}, std::nullopt},
            {"parallel apart", {0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 0.f}, std::nullopt},
            {"collinear, second starting inside", {0.f, 0.f}, {4.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}, 0.25f},
            {"collinear, second ending inside", {0.f, 0.f}, {2.f, 0.f}, {-3.f, 0.f}, {2.f, 0.f}, 0.5f},
            {"collinear apart", {0.f, 0.f}, {1.f, 0.f}, {5.f, 0.f}, {1.f, 0.f}, std::nullopt},
            {"two points in the same place", {1.f, 1.f}, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, 0.f},
        };
        for (const segment_case& c : cases)
        {
            EXPECT_EQ(intersect_segments_2d(c.p, c.r, c.q, c.s), c.expected) << c.name;
        }
    }

    TEST(intersect_line_sphere, cases)
    {
        struct sphere_case
        {
            const char* name;
            float3 origin, direction;
            std::vector<f32> expected;
        };
        const f32 nan = std::numeric_limits<f32>::quiet_NaN();
        const sphere_case cases[] = {
            {"through the center", {-2.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 3.f}},
            {"parameters in units of the direction", {-2.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, {0.5f, 1.5f}},
            {"from inside, one behind", {0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {-1.f, 1.f}},
            {"tangent", {-2.f, 1.f, 0.f}, {1.f, 0.f, 0.f}, {2.f}},
            {"missing", {-2.f, 2.f, 0.f}, {1.f, 0.f, 0.f}, {}},
            {"no direction", {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {}},
            {"nan direction", {0.f, 0.f, 0.f}, {nan, 0.f, 0.f}, {}},
        };
        for (const sphere_case& c : cases)
        {
            const inplace_vector<f32, 2> hits =
                intersect_line_sphere(float3{0.f, 0.f, 0.f}, 1.f, c.origin, c.direction, dot(c.direction, c.direction));
            EXPECT_EQ(intersection_values(hits), c.expected) << c.name;
        }
    }

    TEST(intersect_ray_circle, cases)
    {
        const float2 center{1.f, 1.f};
        EXPECT_EQ(intersection_values(intersect_ray_circle(center, 1.f, float2{1.f, -1.f}, float2{0.f, 1.f})),
                  (std::vector<f32>{1.f, 3.f}));
        EXPECT_EQ(intersection_values(intersect_ray_circle(center, 1.f, float2{0.f, -1.f}, float2{0.f, 1.f})),
                  (std::vector<f32>{2.f}));
        EXPECT_EQ(intersection_values(intersect_ray_circle(center, 1.f, float2{-1.f, -1.f}, float2{0.f, 1.f})),
                  std::vector<f32>{});
        EXPECT_EQ(intersection_values(intersect_ray_circle(center, 1.f, float2{1.f, -1.f}, float2{0.f, 0.f})),
                  std::vector<f32>{});
    }
} // namespace velk
