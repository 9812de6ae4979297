#pragma once

#include <cstdint>

// Stand-in for the virtual-key codes of Win32 that the keyboard device maps:
// the first parameter of the key messages (window_messages.h).

namespace velk::sdk::virtual_keys
{
    inline constexpr std::uint32_t backspace = 0x08;
    inline constexpr std::uint32_t tab = 0x09;
    inline constexpr std::uint32_t enter = 0x0D;
    inline constexpr std::uint32_t shift = 0x10;
    inline constexpr std::uint32_t ctrl = 0x11;
    // Alt; the program gives it no key of its own.
    inline constexpr std::uint32_t alt = 0x12;
    inline constexpr std::uint32_t pause = 0x13;
    inline constexpr std::uint32_t caps_lock = 0x14;
    inline constexpr std::uint32_t escape = 0x1B;
    inline constexpr std::uint32_t space = 0x20;
    inline constexpr std::uint32_t page_up = 0x21;
    inline constexpr std::uint32_t page_down = 0x22;
    inline constexpr std::uint32_t end = 0x23;
    inline constexpr std::uint32_t home = 0x24;
    inline constexpr std::uint32_t left = 0x25;
    inline constexpr std::uint32_t up = 0x26;
    inline constexpr std::uint32_t right = 0x27;
    inline constexpr std::uint32_t down = 0x28;
    inline constexpr std::uint32_t print_screen = 0x2C;
    inline constexpr std::uint32_t insert = 0x2D;
    inline constexpr std::uint32_t del = 0x2E;
    inline constexpr std::uint32_t help = 0x2F;
    // The digit keys of the main block, 0 to 9 in order.
    inline constexpr std::uint32_t digit_0 = 0x30;
    inline constexpr std::uint32_t digit_9 = 0x39;
    // The letter keys, A to Z in order (the upper-case character codes).
    inline constexpr std::uint32_t letter_a = 0x41;
    inline constexpr std::uint32_t letter_z = 0x5A;
    // The first numeric-keypad key; the program does not map the keypad.
    inline constexpr std::uint32_t numpad_0 = 0x60;
    // The function keys F1 to F12 in order; F13 follows F12.
    inline constexpr std::uint32_t f1 = 0x70;
    inline constexpr std::uint32_t f12 = 0x7B;
    inline constexpr std::uint32_t f13 = 0x7C;
    inline constexpr std::uint32_t scroll_lock = 0x91;
    // The punctuation keys of a US layout, by the character they type unshifted.
    inline constexpr std::uint32_t semicolon = 0xBA;
    inline constexpr std::uint32_t equals = 0xBB;
    inline constexpr std::uint32_t comma = 0xBC;
    inline constexpr std::uint32_t minus = 0xBD;
    inline constexpr std::uint32_t period = 0xBE;
    inline constexpr std::uint32_t slash = 0xBF;
    inline constexpr std::uint32_t backquote = 0xC0;
    inline constexpr std::uint32_t open_bracket = 0xDB;
    inline constexpr std::uint32_t backslash = 0xDC;
    inline constexpr std::uint32_t close_bracket = 0xDD;
    inline constexpr std::uint32_t quote = 0xDE;
} // namespace velk::sdk::virtual_keys
