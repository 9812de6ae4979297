#include "engine/utility/get_platform_description.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velk
{
    // This is no Windows system and not Wine: the text is the variable's value
    // or nothing.
    TEST(get_platform_description, is_the_processor_architecture_variable)
    {
        ASSERT_EQ(setenv("PROCESSOR_ARCHITECTURE", "AMD64", 1), 0);
        EXPECT_EQ(get_platform_description(), "AMD64");
        ASSERT_EQ(unsetenv("PROCESSOR_ARCHITECTURE"), 0);
        EXPECT_EQ(get_platform_description(), "");
    }
} // namespace velk
