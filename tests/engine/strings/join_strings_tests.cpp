#include "engine/strings/join_strings.h"

#include <gtest/gtest.h>

#include <vector>

namespace velk
{
    TEST(join_strings, separator_only_between_items)
    {
        using list = std::vector<std::string>;
        EXPECT_EQ(join_strings(", ", list{}), "");
        EXPECT_EQ(join_strings(", ", list{"only"}), "only");
        EXPECT_EQ(join_strings(", ", list{"a", "b", "c"}), "a, b, c");
        EXPECT_EQ(join_strings("-", list{"", ""}), "-");
        EXPECT_EQ(join_strings("", list{"x", "y"}), "xy");
    }
} // namespace velk
