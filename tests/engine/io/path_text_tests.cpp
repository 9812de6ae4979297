#include "engine/io/path_text.h"

#include <gtest/gtest.h>

namespace velk
{
    TEST(path_text, last_part_splits_on_both_separators_and_drops_a_drive)
    {
        EXPECT_EQ(get_last_path_part("unit.json"), "unit.json");
        EXPECT_EQ(get_last_path_part("a\\b/c\\unit.json"), "unit.json");
        EXPECT_EQ(get_last_path_part("a/b\\unit"), "unit");
        EXPECT_EQ(get_last_path_part("C:unit"), "unit");
        EXPECT_EQ(get_last_path_part("C:\\unit"), "unit");
        EXPECT_EQ(get_last_path_part("folder\\"), "");
        EXPECT_EQ(get_last_path_part(""), "");
    }

    TEST(path_text, rooted_texts_and_parent_parts_can_leave_the_folder)
    {
        for (const char* text : {"/etc/passwd", "\\share", "\\\\server\\share\\x", "C:\\x", "c:x", "..", "../x",
                                 "a\\..\\..\\x", "a/..", "x/../y"})
        {
            EXPECT_TRUE(can_path_text_leave_folder(text)) << text;
        }
        for (const char* text : {"", "unit", "a\\b\\unit.json", "a/b", "..unit", "unit..", "a\\...\\b", "./x"})
        {
            EXPECT_FALSE(can_path_text_leave_folder(text)) << text;
        }
    }
} // namespace velk
