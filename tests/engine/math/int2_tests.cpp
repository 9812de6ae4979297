#include "engine/math/int2.h"

#include <gtest/gtest.h>

namespace velk
{
    TEST(int2, text_form)
    {
        EXPECT_EQ(int2_to_string(int2{3, -4}), "3, -4");
        EXPECT_EQ(parse_int2(int2_to_string(int2{-2147483647 - 1, 2147483647})), (int2{-2147483647 - 1, 2147483647}));
    }

    TEST(int2, parse_cases)
    {
        struct parse_case
        {
            const char* text;
            std::optional<int2> expected;
        };
        const parse_case cases[] = {
            {"[3, -4]", int2{3, -4}},  {"3,-4", int2{3, -4}},   {"  3 , -4  ", int2{3, -4}},
            {"[[ 0,0 ]]", int2{0, 0}}, {"1,2,3", std::nullopt}, {"1", std::nullopt},
            {"1,", std::nullopt},      {",1", std::nullopt},    {"+1,2", std::nullopt},
            {"1x,2", std::nullopt},    {"1 2,3", std::nullopt}, {"2147483648,0", std::nullopt},
            {"", std::nullopt},
        };
        for (const parse_case& c : cases)
        {
            EXPECT_EQ(parse_int2(c.text), c.expected) << c.text;
        }
    }
} // namespace velk
