#include "engine/math/math_comparison_operator.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <limits>

namespace velk
{
    TEST(math_comparison_operator, float_and_integer_tests)
    {
        using op = math_comparison_operator;
        struct comparison_case
        {
            op operation;
            f32 lhs, rhs;
            bool expected;
        };
        const comparison_case cases[] = {
            {op::less_than, 1.f, 2.f, true},
            {op::less_than, 2.f, 2.f, false},
            {op::less_than_equal_to, 2.f, 2.f, true},
            {op::equal_to, 2.f, 2.f, true},
            {op::equal_to_less_one, 1.f, 2.f, true},
            {op::equal_to_less_one, 2.f, 2.f, false},
            {op::greater_than_equal_to, 2.f, 2.f, true},
            {op::greater_than, 2.f, 2.f, false},
            {op::greater_than, 3.f, 2.f, true},
        };
        for (const comparison_case& c : cases)
        {
            EXPECT_EQ(evaluate_math_comparison(c.operation, c.lhs, c.rhs), c.expected)
                << to_string(c.operation) << " " << c.lhs << " " << c.rhs;
            EXPECT_EQ(evaluate_math_comparison(c.operation, static_cast<i32>(c.lhs), static_cast<i32>(c.rhs)),
                      c.expected)
                << to_string(c.operation);
        }
    }

    TEST(math_comparison_operator, floats_are_equal_within_a_thousandth)
    {
        EXPECT_TRUE(evaluate_math_comparison(math_comparison_operator::equal_to, 2.0009f, 2.f));
        EXPECT_FALSE(evaluate_math_comparison(math_comparison_operator::equal_to, 2.0011f, 2.f));
        EXPECT_TRUE(evaluate_math_comparison(math_comparison_operator::equal_to_less_one, 0.9995f, 2.f));
        const f32 nan = std::numeric_limits<f32>::quiet_NaN();
        EXPECT_FALSE(evaluate_math_comparison(math_comparison_operator::equal_to, nan, nan));
        // One below the smallest integer bound is no 32-bit value.
        const i32 lowest = std::numeric_limits<i32>::min();
        const i32 highest = std::numeric_limits<i32>::max();
        EXPECT_FALSE(evaluate_math_comparison(math_comparison_operator::equal_to_less_one, highest, lowest));
    }

    TEST(math_comparison_operator, count_asserts_and_values_beyond_it_do_not)
    {
        EXPECT_FALSE(evaluate_math_comparison(static_cast<math_comparison_operator>(7), 1.f, 1.f));
        EXPECT_FALSE(evaluate_math_comparison(static_cast<math_comparison_operator>(7), 1, 1));
        EXPECT_EQ(math_comparison_operator_to_string(static_cast<math_comparison_operator>(7)), "");
        EXPECT_EQ(math_comparison_operator_to_string(math_comparison_operator::equal_to_less_one), "equal_to_less_one");

        velk::testing::handler_recorder recorder;
        EXPECT_FALSE(evaluate_math_comparison(math_comparison_operator::count, 1.f, 1.f));
        EXPECT_FALSE(evaluate_math_comparison(math_comparison_operator::count, 1, 1));
        EXPECT_EQ(math_comparison_operator_to_string(math_comparison_operator::count), "???");
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"false", "false", "false"}));
        EXPECT_EQ(recorder.asserts()[2].source_path, "engine/math/math_comparison_operator.cpp");
    }
} // namespace velk
