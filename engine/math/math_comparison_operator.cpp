#include "engine/math/math_comparison_operator.h"

#include "engine/utility/assert.h"

#include <cmath>

namespace velk
{
    std::string_view math_comparison_operator_to_string(math_comparison_operator value)
    {
        switch (value)
        {
        case math_comparison_operator::less_than:
            return "less_than";
        case math_comparison_operator::less_than_equal_to:
            return "less_than_equal_to";
        case math_comparison_operator::equal_to:
            return "equal_to";
        case math_comparison_operator::equal_to_less_one:
            return "equal_to_less_one";
        case math_comparison_operator::greater_than_equal_to:
            return "greater_than_equal_to";
        case math_comparison_operator::greater_than:
            return "greater_than";
        case math_comparison_operator::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }

    namespace
    {
        constexpr f32 equal_tolerance = 0.001f;

        // The ordering tests are the same for every type; equality is the
        // type's own.
        template <typename T, typename IsEqual>
        bool evaluate(math_comparison_operator op, T lhs, T rhs, IsEqual&& is_equal)
        {
            switch (op)
            {
            case math_comparison_operator::less_than:
                return lhs < rhs;
            case math_comparison_operator::less_than_equal_to:
                return lhs <= rhs;
            case math_comparison_operator::equal_to:
                return is_equal(lhs, rhs, false);
            case math_comparison_operator::equal_to_less_one:
                return is_equal(lhs, rhs, true);
            case math_comparison_operator::greater_than_equal_to:
                return lhs >= rhs;
            case math_comparison_operator::greater_than:
                return lhs > rhs;
            case math_comparison_operator::count:
                VELK_ASSERT(false);
                return false;
            }
            return false;
        }
    } // namespace

    bool evaluate_math_comparison(math_comparison_operator op, f32 lhs, f32 rhs)
    {
        return evaluate(op, lhs, rhs, [](f32 a, f32 b, bool less_one) {
            return std::abs(a - (less_one ? b - 1.f : b)) <= equal_tolerance;
        });
    }

    bool evaluate_math_comparison(math_comparison_operator op, i32 lhs, i32 rhs)
    {
        // In 64 bits: one below the smallest bound is no 32-bit value.
        return evaluate(op, lhs, rhs, [](i32 a, i32 b, bool less_one) {
            return static_cast<i64>(a) == static_cast<i64>(b) - (less_one ? 1 : 0);
        });
    }
} // namespace velk
