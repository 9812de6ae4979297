#include "engine/localization/localized_text_builder.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        std::string narrow_builder_text(std::u16string_view text)
        {
            return std::string(text.begin(), text.end());
        }
    } // namespace

    TEST(localized_text_builder, formats_floats_by_format)
    {
        using format = localized_text_float_format;
        struct format_case
        {
            format chosen;
            f32 value;
            const char* expected;
        };
        const format_case cases[] = {
            {format::no_decimal_place, 3.7f, "4"},
            {format::one_decimal_place, 0.25f, "0.3"},
            {format::one_decimal_place, -0.25f, "-0.3"},
            {format::one_decimal_place_if_not_whole, 3.0f, "3"},
            {format::one_decimal_place_if_not_whole, 3.25f, "3.3"},
            // 1.005f x 100 is 100.5 in single precision, which rounds away from zero.
            {format::two_decimal_place, 1.005f, "1.01"},
            {format::two_decimal_place, 2.125f, "2.13"},
            {format::no_decimal_place_with_sign, 2.0f, "+2"},
            {format::one_decimal_place_with_sign, -1.25f, "-1.3"},
            {format::two_decimal_place_with_sign, 0.5f, "+0.50"},
            {format::percentage, 0.5f, "50%"},
            {format::percentage_one_decimal_place, 0.125f, "12.5%"},
            {format::percentage_with_sign, 0.25f, "+25%"},
            {format::percentage_one_decimal_place_with_sign, -0.0125f, "-1.3%"},
        };
        localized_text_builder builder;
        for (const format_case& c : cases)
        {
            const std::u16string_view text = builder.format_float(c.chosen, c.value);
            EXPECT_EQ(narrow_builder_text(text), c.expected)
                << localized_text_float_format_to_string(c.chosen) << " " << c.value;
            // The view is followed by a terminating zero.
            EXPECT_EQ(text.data()[text.size()], u'\0');
        }
    }

    TEST(localized_text_builder, formats_past_the_table_keep_the_last_text)
    {
        localized_text_builder builder;
        builder.format_integer(42);
        velk::testing::handler_recorder recorder;
        EXPECT_EQ(narrow_builder_text(builder.format_float(localized_text_float_format::count, 1.0f)), "42");
        EXPECT_EQ(narrow_builder_text(builder.format_float(static_cast<localized_text_float_format>(12), 1.0f)), "42");
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});

        EXPECT_EQ(localized_text_float_format_to_string(localized_text_float_format::count), "???");
        EXPECT_EQ(localized_text_float_format_to_string(static_cast<localized_text_float_format>(12)), "");
        EXPECT_EQ(localized_text_float_format_to_string(localized_text_float_format::percentage_with_sign),
                  "percentage_with_sign");
    }

    TEST(localized_text_builder, formats_integers_and_durations)
    {
        localized_text_builder builder;
        EXPECT_EQ(narrow_builder_text(builder.format_integer(4294967295u)), "4294967295");

        struct duration_case
        {
            f32 seconds;
            const char* expected;
        };
        const duration_case cases[] = {
            {0.0f, "0:00"},     {59.9f, "0:59"},      {75.0f, "1:15"},        {600.0f, "10:00"},
            {3599.0f, "59:59"}, {3725.0f, "1:02:05"}, {36000.0f, "10:00:00"},
        };
        for (const duration_case& c : cases)
        {
            EXPECT_EQ(narrow_builder_text(builder.format_duration(c.seconds, u"")), c.expected) << c.seconds;
        }
        EXPECT_EQ(builder.format_duration(75.0f, u"T-"), u"T-1:15");
    }
} // namespace velk
