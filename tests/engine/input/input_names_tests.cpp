#include "engine/input/input_modifiers.h"
#include "engine/input/keyboard_key.h"
#include "engine/input/mouse_button.h"
#include "support/handler_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using velk::testing::handler_recorder;

        // The names files hold must stay apart, or reading one would find another value.
        template <typename E, typename NameOf> void expect_unique_non_empty_names(NameOf name_of)
        {
            std::set<std::string_view> names;
            for (u32 i = 0; i < static_cast<u32>(E::count); ++i)
            {
                const std::string_view name = name_of(static_cast<E>(i));
                EXPECT_FALSE(name.empty()) << i;
                EXPECT_TRUE(names.insert(name).second) << name;
            }
        }
    } // namespace

    TEST(keyboard_key, names_and_display_names_by_value)
    {
        struct case_row
        {
            u32 value;
            std::string_view name;
            std::u16string_view display;
        };
        const case_row cases[] = {
            {0, "backspace", u"Backspace"},
            {1, "del", u"Delete"},
            {7, "escape", u"Esc"},
            {11, "ctrl", u"CtrL"},
            {13, "space", u"Space"},
            {20, "help", u"Help"},
            {21, "semi_colon", u";"},
            {24, "forward_slash", u"/"},
            {25, "back_slash", u"\\"},
            {26, "tilde", u"~"},
            {27, "open_bracket", u"("},
            {28, "close_bracket", u")"},
            {29, "plus", u"+"},
            {30, "minus", u"-"},
            {31, "quote", u"\""},
            {32, "print_screen", u"PrintScreen"},
            {33, "scroll_lock", u"ScrollLock"},
            {34, "a", u"A"},
            {59, "z", u"Z"},
            {60, "n0", u"0"},
            {69, "n9", u"9"},
            {70, "f1", u"F1"},
            {81, "f12", u"F12"},
        };
        for (const case_row& row : cases)
        {
            const auto key = static_cast<keyboard_key>(row.value);
            EXPECT_EQ(keyboard_key_to_string(key), row.name) << row.value;
            EXPECT_TRUE(keyboard_key_to_display_string(key) == row.display) << row.value;
        }
        EXPECT_EQ(static_cast<u32>(keyboard_key::count), 82u);
        expect_unique_non_empty_names<keyboard_key>(&keyboard_key_to_string);
    }

    TEST(mouse_button, names_and_display_names_by_value)
    {
        const std::string_view names[] = {"left", "right", "middle", "extra_0", "extra_1"};
        const std::u16string_view displays[] = {u"MouseLeft", u"MouseRight", u"MouseMiddle", u"MouseExtra0",
                                                u"MouseExtra1"};
        for (u32 i = 0; i < 5; ++i)
        {
            EXPECT_EQ(mouse_button_to_string(static_cast<mouse_button>(i)), names[i]);
            EXPECT_TRUE(mouse_button_to_display_string(static_cast<mouse_button>(i)) == displays[i]) << i;
        }
        EXPECT_EQ(static_cast<u32>(mouse_button::count), 5u);
    }

    TEST(input_modifiers, names_and_display_names_by_value)
    {
        const std::string_view names[] = {"none",      "alt",      "ctrl",       "shift",
                                          "shift_alt", "ctrl_alt", "ctrl_shift", "ctrl_shift_alt"};
        const std::u16string_view displays[] = {u"",          u"Alt",      u"Ctrl",       u"Shift",
                                                u"Shift+Alt", u"Ctrl+Alt", u"Ctrl+Shift", u"Ctrl+Shift+Alt"};
        for (u32 i = 0; i < 8; ++i)
        {
            EXPECT_EQ(input_modifiers_to_string(static_cast<input_modifiers>(i)), names[i]);
            EXPECT_TRUE(input_modifiers_to_display_string(static_cast<input_modifiers>(i)) == displays[i]) << i;
        }
        EXPECT_EQ(static_cast<u32>(input_modifiers::count), 8u);
    }

    TEST(input_names, count_asserts_and_reads_unknown_while_larger_values_are_empty_or_unknown)
    {
        handler_recorder recorder;
        EXPECT_EQ(keyboard_key_to_string(keyboard_key::count), "???");
        EXPECT_EQ(keyboard_key_to_string(static_cast<keyboard_key>(200)), "");
        EXPECT_TRUE(keyboard_key_to_display_string(keyboard_key::count) == u"???");
        EXPECT_TRUE(keyboard_key_to_display_string(static_cast<keyboard_key>(200)) == u"???");
        EXPECT_EQ(mouse_button_to_string(mouse_button::count), "???");
        EXPECT_EQ(mouse_button_to_string(static_cast<mouse_button>(6)), "");
        EXPECT_TRUE(mouse_button_to_display_string(static_cast<mouse_button>(6)) == u"???");
        EXPECT_EQ(input_modifiers_to_string(input_modifiers::count), "???");
        EXPECT_EQ(input_modifiers_to_string(static_cast<input_modifiers>(9)), "");
        EXPECT_TRUE(input_modifiers_to_display_string(static_cast<input_modifiers>(9)) == u"???");
        // Only the count values assert: keys, buttons and modifiers once by name, keys once by display name.
        EXPECT_THAT(recorder.assert_texts(), ElementsAre("false", "false", "false", "false"));
    }
} // namespace velk
