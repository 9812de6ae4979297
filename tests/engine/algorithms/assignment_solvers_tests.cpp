#include "engine/algorithms/assignment_solvers.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

namespace velk
{
    TEST(assignment_solvers, greedy_then_swaps_on_known_problems)
    {
        struct solver_case
        {
            const char* name;
            assignment_cost_matrix costs;
            assignment greedy;
            assignment improved;
        };
        const solver_case cases[] = {
            {"swap improves", {{1, 2}, {1, 10}}, {0, 1}, {1, 0}},
            {"ties take the first free column", {{5, 1, 1}, {1, 1, 5}}, {1, 0}, {1, 0}},
            {"equal costs keep the order", {{3, 3, 3}, {3, 3, 3}, {3, 3, 3}}, {0, 1, 2}, {0, 1, 2}},
            // Greedy: 1 + 2 + 6 = 9. No pair gains by exchanging (differences 2, 0 and 6): a zero
            // difference is not an improvement.
            {"local optimum", {{1, 4, 3}, {2, 5, 2}, {3, 6, 9}}, {0, 2, 1}, {0, 2, 1}},
            // Greedy: 1 + 9 + 1 = 11. Rows 0 and 1 exchange (1 + 2 - (9 + 1) = -7): 2 + 1 + 1 = 4.
            {"three rows", {{1, 2, 9}, {1, 9, 9}, {9, 9, 1}}, {0, 1, 2}, {1, 0, 2}},
            {"no rows", {}, {}, {}},
        };
        for (const solver_case& c : cases)
        {
            SCOPED_TRACE(c.name);
            const assignment greedy = solve_assignment_greedy(c.costs);
            EXPECT_EQ(greedy, c.greedy);
            EXPECT_EQ(improve_assignment_by_swaps(c.costs, greedy), c.improved);
        }
    }

    TEST(assignment_solvers, row_without_a_column_below_the_bar_stays_unassigned)
    {
        const f64 infinity = std::numeric_limits<f64>::infinity();
        const assignment_cost_matrix costs{{1, infinity}, {infinity, infinity}};
        const assignment greedy = solve_assignment_greedy(costs);
        EXPECT_EQ(greedy, (assignment{0, -1}));
        EXPECT_EQ(improve_assignment_by_swaps(costs, greedy), greedy);
    }

    TEST(assignment_solvers, preconditions_are_asserted)
    {
        velk::testing::handler_recorder recorder;
        const assignment_cost_matrix tall{{1}, {2}};
        EXPECT_EQ(solve_assignment_greedy(tall), (assignment{0, -1}));
        const assignment_cost_matrix square{{1, 2}, {3, 4}};
        EXPECT_EQ(improve_assignment_by_swaps(square, assignment{0}), assignment{0});
        EXPECT_EQ(recorder.assert_texts(),
                  (std::vector<std::string>{"columns >= rows", "current_assignment.size() == rows"}));
    }
} // namespace velk
