#include "engine/input/keyboard_key.h"

#include "engine/input/input_name_tables.h"

namespace velk
{
    namespace
    {
        using namespace std::string_view_literals;

        // clang-format off
        constexpr std::array<std::string_view, 82> key_names = {
            "backspace"sv, "del"sv, "home"sv, "end"sv, "page_down"sv, "page_up"sv, "enter"sv, "escape"sv, "tab"sv,
            "caps_lock"sv, "alt"sv, "ctrl"sv, "shift"sv, "space"sv, "left"sv, "right"sv, "down"sv, "up"sv,
            "pause"sv, "insert"sv, "help"sv, "semi_colon"sv, "comma"sv, "period"sv, "forward_slash"sv,
            "back_slash"sv, "tilde"sv, "open_bracket"sv, "close_bracket"sv, "plus"sv, "minus"sv, "quote"sv,
            "print_screen"sv, "scroll_lock"sv,
            "a"sv, "b"sv, "c"sv, "d"sv, "e"sv, "f"sv, "g"sv, "h"sv, "i"sv, "j"sv, "k"sv, "l"sv, "m"sv,
            "n"sv, "o"sv, "p"sv, "q"sv, "r"sv, "s"sv, "t"sv, "u"sv, "v"sv, "w"sv, "x"sv, "y"sv, "z"sv,
            "n0"sv, "n1"sv, "n2"sv, "n3"sv, "n4"sv, "n5"sv, "n6"sv, "n7"sv, "n8"sv, "n9"sv,
            "f1"sv, "f2"sv, "f3"sv, "f4"sv, "f5"sv, "f6"sv, "f7"sv, "f8"sv, "f9"sv, "f10"sv, "f11"sv, "f12"sv};

        // The punctuation keys show the character they stand for; the brackets show as parentheses.
        constexpr std::array<std::u16string_view, 82> key_display_names = {
            u"Backspace"sv, u"Delete"sv, u"Home"sv, u"End"sv, u"PageDown"sv, u"PageUp"sv, u"Enter"sv, u"Esc"sv,
            u"Tab"sv, u"CapsLock"sv, u"Alt"sv, u"CtrL"sv, u"Shift"sv, u"Space"sv, u"Left"sv, u"Right"sv, u"Down"sv,
            u"Up"sv, u"Pause"sv, u"Insert"sv, u"Help"sv,
            u";"sv, u","sv, u"."sv, u"/"sv, u"\\"sv, u"~"sv, u"("sv, u")"sv, u"+"sv, u"-"sv, u"\""sv,
            u"PrintScreen"sv, u"ScrollLock"sv,
            u"A"sv, u"B"sv, u"C"sv, u"D"sv, u"E"sv, u"F"sv, u"G"sv, u"H"sv, u"I"sv, u"J"sv, u"K"sv, u"L"sv, u"M"sv,
            u"N"sv, u"O"sv, u"P"sv, u"Q"sv, u"R"sv, u"S"sv, u"T"sv, u"U"sv, u"V"sv, u"W"sv, u"X"sv, u"Y"sv, u"Z"sv,
            u"0"sv, u"1"sv, u"2"sv, u"3"sv, u"4"sv, u"5"sv, u"6"sv, u"7"sv, u"8"sv, u"9"sv,
            u"F1"sv, u"F2"sv, u"F3"sv, u"F4"sv, u"F5"sv, u"F6"sv, u"F7"sv, u"F8"sv, u"F9"sv, u"F10"sv, u"F11"sv,
            u"F12"sv};
        // clang-format on
    } // namespace

    std::string_view keyboard_key_to_string(keyboard_key key)
    {
        return detail::get_name(key_names, key);
    }

    std::u16string_view keyboard_key_to_display_string(keyboard_key key)
    {
        return detail::get_display_name(key_display_names, key);
    }
} // namespace velk
