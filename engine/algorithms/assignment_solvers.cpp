#include "engine/algorithms/assignment_solvers.h"

#include "engine/utility/assert.h"

#include <limits>

namespace velk
{
    namespace
    {
        std::size_t column_count(const assignment_cost_matrix& costs)
        {
            return costs.empty() ? 0 : costs.front().size();
        }

        // A column index is usable for a row when it lies inside that row; rows
        // shorter than the first are a caller's error and are not read past.
        bool is_valid_cell(const assignment_cost_matrix& costs, std::size_t row, i32 column)
        {
            return column >= 0 && static_cast<std::size_t>(column) < costs[row].size();
        }
    } // namespace

    assignment solve_assignment_greedy(const assignment_cost_matrix& costs)
    {
        const std::size_t rows = costs.size();
        const std::size_t columns = column_count(costs);
        VELK_ASSERT(columns >= rows);

        assignment result(rows, -1);
        std::vector<bool> is_free(columns, true);
        for (std::size_t row = 0; row < rows; ++row)
        {
            const std::vector<f64>& row_costs = costs[row];
            f64 best_cost = std::numeric_limits<f64>::max();
            i32 best_column = -1;
            const std::size_t row_columns = row_costs.size() < columns ? row_costs.size() : columns;
            for (std::size_t column = 0; column < row_columns; ++column)
            {
                if (is_free[column] && row_costs[column] < best_cost)
                {
                    best_cost = row_costs[column];
                    best_column = static_cast<i32>(column);
                }
            }
            if (best_column >= 0)
            {
                result[row] = best_column;
                is_free[static_cast<std::size_t>(best_column)] = false;
            }
        }
        return result;
    }

    assignment improve_assignment_by_swaps(const assignment_cost_matrix& costs, const assignment& current_assignment)
    {
        const std::size_t rows = costs.size();
        const std::size_t columns = column_count(costs);
        VELK_ASSERT(columns >= rows);
        assignment result = current_assignment;
        if (!VELK_CHECK(current_assignment.size() == rows))
        {
            return result;
        }

        bool exchanged = true;
        while (exchanged)
        {
            exchanged = false;
            for (std::size_t i = 0; i < rows; ++i)
            {
                for (std::size_t j = i + 1; j < rows; ++j)
                {
                    const i32 a = result[i];
                    const i32 b = result[j];
                    // Unassigned rows (-1) have no column to exchange.
                    if (!is_valid_cell(costs, j, a) || !is_valid_cell(costs, i, b) || !is_valid_cell(costs, j, b) ||
                        !is_valid_cell(costs, i, a))
                    {
                        continue;
                    }
                    const auto ua = static_cast<std::size_t>(a);
                    const auto ub = static_cast<std::size_t>(b);
                    const f64 difference = costs[j][ua] + costs[i][ub] - (costs[j][ub] + costs[i][ua]);
                    if (difference < 0.0)
                    {
                        result[i] = b;
                        result[j] = a;
                        exchanged = true;
                    }
                }
            }
        }
        return result;
    }
} // namespace velk
