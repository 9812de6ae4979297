#include "engine/math/enumerate_combinations.h"
#include "engine/math/mean_and_standard_deviation.h"
#include "engine/math/round_away_to_multiple_of_5.h"
#include "engine/math/solve_intercept_times.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <vector>

namespace velk
{
    namespace
    {
        std::vector<std::vector<i32>> combinations(i32 n, i32 k)
        {
            std::vector<i32> current;
            std::vector<std::vector<i32>> out;
            enumerate_combinations(n, k, 0, 0, current, out);
            return out;
        }

        std::vector<f32> root_values(const inplace_vector<f32, 2>& values)
        {
            return {values.begin(), values.end()};
        }
    } // namespace

    TEST(enumerate_combinations, lists_increasing_index_sequences_in_order)
    {
        EXPECT_EQ(combinations(4, 2), (std::vector<std::vector<i32>>{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
        EXPECT_EQ(combinations(3, 0), (std::vector<std::vector<i32>>{{}}));
        EXPECT_EQ(combinations(2, 3), (std::vector<std::vector<i32>>{}));
        EXPECT_EQ(combinations(5, 3).size(), 10u);
    }

    TEST(solve_intercept_times, cases)
    {
        const float3 origin{0.f, 0.f, 0.f};
        // A target at rest 10 away, speed 5: the quadratic's two roots.
        EXPECT_EQ(root_values(solve_intercept_times(origin, 5.f, float3{10.f, 0.f, 0.f}, float3{})),
                  (std::vector<f32>{-2.f, 2.f}));
        // Already there.
        EXPECT_EQ(root_values(solve_intercept_times(origin, 5.f, origin, float3{1.f, 0.f, 0.f})),
                  (std::vector<f32>{0.f}));
        // As fast as the target: the linear case is not solved.
        EXPECT_TRUE(solve_intercept_times(origin, 3.f, float3{10.f, 0.f, 0.f}, float3{0.f, 3.f, 0.f}).empty());
        // Slower than a target crossing: disc = 0 - 4 * 100 * 3 is negative.
        EXPECT_TRUE(solve_intercept_times(origin, 1.f, float3{10.f, 0.f, 0.f}, float3{0.f, 2.f, 0.f}).empty());
        // Slower than a target running away: both times lie in the past.
        // a = 3, b = 40, sqrt(disc) = 20; (20 - 40) * (0.5 / 3) rounds to the
        // float above -10 / 3, not to the nearest one.
        EXPECT_EQ(root_values(solve_intercept_times(origin, 1.f, float3{10.f, 0.f, 0.f}, float3{2.f, 0.f, 0.f})),
                  (std::vector<f32>{-3.33333349f, -10.f}));
        // A target coming closer at 2 from 10, speed 3: a = -5, b = -40,
        // disc = 1600 + 2000 = 3600; (60 + 40) * -0.1 and (40 - 60) * -0.1.
        EXPECT_EQ(root_values(solve_intercept_times(origin, 3.f, float3{10.f, 0.f, 0.f}, float3{-2.f, 0.f, 0.f})),
                  (std::vector<f32>{-10.f, 2.f}));
        // disc 0 gives one time: a target leaving at 1 from 10 passed the
        // shooter 10 ago, which a projectile of speed 0 meets.
        EXPECT_EQ(root_values(solve_intercept_times(origin, 0.f, float3{10.f, 0.f, 0.f}, float3{1.f, 0.f, 0.f})),
                  (std::vector<f32>{-10.f}));
    }

    TEST(round_away_to_multiple_of_5, cases)
    {
        EXPECT_EQ(round_away_to_multiple_of_5(7.f), 10.f);
        EXPECT_EQ(round_away_to_multiple_of_5(-7.f), -10.f);
        EXPECT_EQ(round_away_to_multiple_of_5(10.f), 10.f);
        EXPECT_EQ(round_away_to_multiple_of_5(4.2f), 5.f);
        EXPECT_EQ(round_away_to_multiple_of_5(0.1f), 5.f);
        EXPECT_EQ(round_away_to_multiple_of_5(0.f), 0.f);
    }

    TEST(compute_mean_and_standard_deviation, population_form)
    {
        const std::vector<f32> values{2.f, 4.f, 4.f, 4.f, 5.f, 5.f, 7.f, 9.f};
        const mean_and_standard_deviation result = compute_mean_and_standard_deviation(values);
        EXPECT_EQ(result.mean, 5.f);
        EXPECT_EQ(result.standard_deviation, 2.f);

        const std::vector<f32> one{3.f};
        EXPECT_EQ(compute_mean_and_standard_deviation(one).standard_deviation, 0.f);
        EXPECT_EQ(compute_mean_and_standard_deviation({}).mean, 0.f);
        EXPECT_EQ(compute_mean_and_standard_deviation({}).standard_deviation, 0.f);
    }

    TEST(compute_mean_and_standard_deviation, an_error_left_by_an_earlier_call_is_not_blamed_on_it)
    {
        // The failing-handler test main turns a stale errno into a failed assertion.
        errno = EDOM;
        const std::vector<f32> values{1.f, 3.f};
        EXPECT_EQ(compute_mean_and_standard_deviation(values).standard_deviation, 1.f);
    }
} // namespace velk
