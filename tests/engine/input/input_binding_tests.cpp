#include "engine/input/input_bindings.h"
#include "engine/serialization/serialize.h"
#include "engine/strings/win32_marshal_string.h"
#include "support/handler_recorder.h"
#include "tests/engine/serialization/recording_formats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using velk::testing::recording_writer;
        using velk::testing::scripted_reader;

        std::string utf8(const std::u16string& text)
        {
            return wide_to_utf8_string(text);
        }

        input_binding make_binding(input_modifiers modifiers, std::optional<keyboard_key> key,
                                   std::optional<mouse_button> button = std::nullopt)
        {
            return {modifiers, key, button};
        }
    } // namespace

    TEST(input_binding, display_and_log_texts)
    {
        struct case_row
        {
            input_binding binding;
            std::string display;
            std::string log;
        };
        const case_row cases[] = {
            {make_binding(input_modifiers::ctrl, keyboard_key::s), "Ctrl+S", "ctrl+s"},
            {make_binding(input_modifiers::shift, std::nullopt, mouse_button::left), "Shift+MouseLeft", "shift+left"},
            {make_binding(input_modifiers::none, keyboard_key::f5), "F5", "f5"},
            {make_binding(input_modifiers::ctrl, std::nullopt), "Ctrl+???", "ctrl+???"},
            {make_binding(input_modifiers::none, std::nullopt), "???", "???"},
            {make_binding(input_modifiers::ctrl_shift_alt, keyboard_key::quote), "Ctrl+Shift+Alt+\"",
             "ctrl_shift_alt+quote"},
            {make_binding(input_modifiers::alt, keyboard_key::n1, mouse_button::extra_1), "Alt+1", "alt+n1"},
            {make_binding(input_modifiers::none, keyboard_key::ctrl), "CtrL", "ctrl"},
        };
        for (const case_row& row : cases)
        {
            EXPECT_EQ(utf8(row.binding.to_display_string()), row.display);
            EXPECT_EQ(row.binding.to_string(), row.log);
        }
    }

    TEST(input_bindings, lists_join_their_bindings)
    {
        EXPECT_TRUE(input_bindings::none().empty());
        EXPECT_EQ(utf8(input_bindings::none().to_display_string()), "");
        EXPECT_EQ(input_bindings::none().to_string(), "");

        const input_bindings one = input_bindings::from_keyboard_key(keyboard_key::f5);
        EXPECT_THAT(one, ElementsAre(make_binding(input_modifiers::none, keyboard_key::f5)));
        EXPECT_EQ(utf8(one.to_display_string()), "F5");

        const input_bindings two = input_bindings::from_two(make_binding(input_modifiers::ctrl, keyboard_key::s),
                                                            make_binding(input_modifiers::none, std::nullopt));
        EXPECT_EQ(utf8(two.to_display_string()), "Ctrl+S, ???");
        EXPECT_EQ(two.to_string(), "ctrl+s, ???");

        EXPECT_THAT(input_bindings::from_keyboard_key_with_modifiers(keyboard_key::d, input_modifiers::ctrl_shift),
                    ElementsAre(make_binding(input_modifiers::ctrl_shift, keyboard_key::d)));
        EXPECT_EQ(input_binding::from_keyboard_key(keyboard_key::t),
                  make_binding(input_modifiers::none, keyboard_key::t));
    }

    TEST(input_binding, equality_compares_modifiers_and_both_optionals)
    {
        const input_binding t = make_binding(input_modifiers::none, keyboard_key::t);
        EXPECT_EQ(t, make_binding(input_modifiers::none, keyboard_key::t));
        EXPECT_NE(t, make_binding(input_modifiers::shift, keyboard_key::t));
        EXPECT_NE(t, make_binding(input_modifiers::none, keyboard_key::t, mouse_button::left));
        EXPECT_NE(make_binding(input_modifiers::none, std::nullopt, mouse_button::left),
                  make_binding(input_modifiers::none, std::nullopt, mouse_button::right));
        EXPECT_EQ(make_binding(input_modifiers::alt, std::nullopt), make_binding(input_modifiers::alt, std::nullopt));
    }

    TEST(input_binding, writes_only_what_is_set_in_key_order)
    {
        input_bindings bindings = input_bindings::from_two(make_binding(input_modifiers::ctrl, std::nullopt),
                                                           make_binding(input_modifiers::none, keyboard_key::f5));
        bindings.push_back(make_binding(input_modifiers::shift_alt, keyboard_key::tilde, mouse_button::extra_0));
        recording_writer w;
        {
            serializer s(w);
            serialize(s, "bindings", bindings);
        }
        EXPECT_THAT(w.calls,
                    ElementsAre("begin_array bindings size=3 compression=0 fixed=false single_line=false",
                                "begin_element_object", "presence modifiers true", "string modifiers ctrl",
                                "presence keyboard_key false", "presence mouse_button false", "end_element_object",
                                "begin_element_object", "presence modifiers false", "presence keyboard_key true",
                                "string keyboard_key f5", "presence mouse_button false", "end_element_object",
                                "begin_element_object", "presence modifiers true", "string modifiers shift_alt",
                                "presence keyboard_key true", "string keyboard_key tilde", "presence mouse_button true",
                                "string mouse_button extra_0", "end_element_object", "end_array"));
    }

    TEST(input_binding, absent_keys_read_as_none_and_unknown_names_are_errors_that_bind_nothing)
    {
        // modifiers absent; keyboard_key present but naming no key; mouse_button present.
        scripted_reader r({false, true, std::string("backspace_key"), true, std::string("middle")}, true);
        input_binding binding = make_binding(input_modifiers::ctrl, keyboard_key::a, mouse_button::left);
        {
            serializer s(r);
            serialize(s, binding);
        }
        EXPECT_EQ(binding, make_binding(input_modifiers::none, std::nullopt, mouse_button::middle));
        EXPECT_THAT(r.errors, ElementsAre("failed to parse \"backspace_key\". key=keyboard_key"));
        EXPECT_EQ(r.remaining(), 0u);
    }

    TEST(input_binding, an_unknown_modifiers_name_reads_as_none)
    {
        scripted_reader r({true, std::string("hyper"), false, false}, true);
        input_binding binding;
        {
            serializer s(r);
            serialize(s, binding);
        }
        EXPECT_EQ(binding, make_binding(input_modifiers::none, std::nullopt));
        EXPECT_THAT(r.errors, ElementsAre("failed to parse \"hyper\". key=modifiers"));
    }
} // namespace velk
