#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    // Appends to out every strictly increasing sequence of k indices from
    // [0, n), in lexicographic order. Recursive: current holds the first depth
    // indices of the sequence being built and the next index starts at start.
    // Called with start 0, depth 0 and an empty current.
    void enumerate_combinations(i32 n, i32 k, i32 start, i32 depth, std::vector<i32>& current,
                                std::vector<std::vector<i32>>& out);
} // namespace velk
