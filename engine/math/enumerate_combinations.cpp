#include "engine/math/enumerate_combinations.h"

namespace velk
{
    void enumerate_combinations(i32 n, i32 k, i32 start, i32 depth, std::vector<i32>& current,
                                std::vector<std::vector<i32>>& out)
    {
        if (depth == k)
        {
            out.push_back(current);
            return;
        }
        for (i32 i = start; i < n; ++i)
        {
            current.push_back(i);
            enumerate_combinations(n, k, i + 1, depth + 1, current, out);
            current.pop_back();
        }
    }
} // namespace velk
