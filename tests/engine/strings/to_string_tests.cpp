#include "engine/strings/to_string.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

namespace velk
{
    TEST(to_string, formats_by_precision_and_sign)
    {
        struct format_case
        {
            double value;
            std::optional<i32> precision;
            bool force_sign;
            const char* expected;
        };
        const format_case cases[] = {
            {2.5, std::nullopt, false, "2.5"},
            {2.5, std::nullopt, true, "+2.5"},
            {2.5, 2, false, "2.50"},
            {2.5, 2, true, "+2.50"},
            {0.1, std::nullopt, false, "0.1"},
            {0.1, 3, true, "+0.100"},
            {-1.5, std::nullopt, true, "-1.5"},
            {-1.5, 0, true, "-2"},
            {0.0, std::nullopt, true, "+0"},
            {1234567.0, std::nullopt, false, "1.23457e+06"},
            {1e-5, std::nullopt, false, "1e-05"},
        };
        for (const format_case& c : cases)
        {
            const to_string_params params{c.precision, c.force_sign};
            EXPECT_EQ(double_to_string(c.value, params), c.expected) << c.value;
            EXPECT_EQ(float_to_string(static_cast<float>(c.value), params), c.expected) << c.value;
        }
    }

    TEST(to_string, float_keeps_single_precision_digits)
    {
        // 16777217 is not a float: it rounds to 16777216.
        EXPECT_EQ(float_to_string(16777217.0f, {0, false}), "16777216");
        EXPECT_EQ(double_to_string(16777217.0, {0, false}), "16777217");
    }

    TEST(to_string, negative_precision_asserts_and_writes_no_decimals)
    {
        velk::testing::handler_recorder recorder;
        EXPECT_EQ(float_to_string(2.75f, {-1, false}), "3");
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"precision >= 0"});
    }
} // namespace velk
