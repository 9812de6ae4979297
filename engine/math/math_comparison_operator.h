#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // How a condition in data compares a value (left) with a bound (right).
    enum class math_comparison_operator : u32
    {
        less_than = 0,
        less_than_equal_to = 1,
        equal_to = 2,
        equal_to_less_one = 3,
        greater_than_equal_to = 4,
        greater_than = 5,
        count = 6,
    };

    // The names that files use; the count asserts and names itself "???",
    // other values have the empty name.
    std::string_view math_comparison_operator_to_string(math_comparison_operator value);

    inline std::string_view to_string(math_comparison_operator value)
    {
        return math_comparison_operator_to_string(value);
    }

    // Floats are equal within 0.001. The count asserts and compares false;
    // other values outside the enumeration compare false.
    bool evaluate_math_comparison(math_comparison_operator op, f32 lhs, f32 rhs);
    bool evaluate_math_comparison(math_comparison_operator op, i32 lhs, i32 rhs);
} // namespace velk
