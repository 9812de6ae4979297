#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    // Rows of equal length; rows = number of row vectors, columns = length of the first row.
    using assignment_cost_matrix = std::vector<std::vector<f64>>;

    // One column index per row; -1 means unassigned.
    using assignment = std::vector<i32>;

    // Gives each row in turn the free column with the strictly smallest cost
    // (the first of equal costs). Deterministic.
    assignment solve_assignment_greedy(const assignment_cost_matrix& costs);

    // Exchanges the columns of pairs of rows while that lowers the summed cost,
    // pass after pass until a pass exchanges nothing. Deterministic.
    assignment improve_assignment_by_swaps(const assignment_cost_matrix& costs, const assignment& current_assignment);
} // namespace velk
