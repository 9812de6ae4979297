#pragma once

#include <cstdint>

// Stand-in for the window-message side of Win32 that the input devices read:
// the window handle, the ids of the keyboard and mouse messages and how their
// two parameters are packed. Headless: nothing here talks to a window system;
// whoever plays the system (the tests for now) builds the messages with
// make_message_param and hands them to the window procedure.

namespace velk::sdk
{
    // A window of the window system, an opaque id; none is 0.
    enum class window_handle : std::uintptr_t
    {
        none = 0,
    };

    using message_id = std::uint32_t;
    // The two message parameters, each as wide as a pointer: the first unsigned,
    // the second signed.
    using message_wparam = std::uintptr_t;
    using message_lparam = std::intptr_t;

    namespace window_messages
    {
        // A raw-input report; the second parameter is the report's handle
        // (see raw_input.h).
        inline constexpr message_id raw_input = 0x00FF;

        // The first parameter is the virtual-key code (virtual_keys.h); the low
        // 16 bits of the second are the repeat count.
        inline constexpr message_id key_down = 0x0100;
        inline constexpr message_id key_up = 0x0101;
        // The first parameter's low 16 bits are one UTF-16 code unit; the low 16
        // bits of the second are the repeat count.
        inline constexpr message_id character = 0x0102;
        // The same three while Alt is held or no window has the keyboard focus.
        inline constexpr message_id system_key_down = 0x0104;
        inline constexpr message_id system_key_up = 0x0105;
        inline constexpr message_id system_character = 0x0106;

        // The second parameter packs the cursor's client position: x in the low
        // and y in the high 16 bits, each signed.
        inline constexpr message_id mouse_move = 0x0200;
        inline constexpr message_id left_button_down = 0x0201;
        inline constexpr message_id left_button_up = 0x0202;
        inline constexpr message_id left_button_double_click = 0x0203;
        inline constexpr message_id right_button_down = 0x0204;
        inline constexpr message_id right_button_up = 0x0205;
        inline constexpr message_id right_button_double_click = 0x0206;
        inline constexpr message_id middle_button_down = 0x0207;
        inline constexpr message_id middle_button_up = 0x0208;
        inline constexpr message_id middle_button_double_click = 0x0209;
        // The high 16 bits of the first parameter are the signed wheel delta,
        // 120 per notch.
        inline constexpr message_id mouse_wheel = 0x020A;
        // The high 16 bits of the first parameter name the extra button
        // (x_button_1 or x_button_2).
        inline constexpr message_id x_button_down = 0x020B;
        inline constexpr message_id x_button_up = 0x020C;
        inline constexpr message_id x_button_double_click = 0x020D;
        // The cursor left the window after leave tracking was asked for
        // (mouse_tracking.h). No parameters.
        inline constexpr message_id mouse_leave = 0x02A3;
    } // namespace window_messages

    // The extra buttons as the extra-button messages name them.
    inline constexpr std::uint16_t x_button_1 = 0x0001;
    inline constexpr std::uint16_t x_button_2 = 0x0002;

    // A message parameter holding two 16-bit halves.
    constexpr std::uintptr_t make_message_param(std::uint16_t low, std::uint16_t high)
    {
        return static_cast<std::uintptr_t>(low) | (static_cast<std::uintptr_t>(high) << 16);
    }

    constexpr std::uint16_t get_low_word(std::uintptr_t param)
    {
        return static_cast<std::uint16_t>(param & 0xFFFF);
    }

    constexpr std::uint16_t get_high_word(std::uintptr_t param)
    {
        return static_cast<std::uint16_t>((param >> 16) & 0xFFFF);
    }

    // The halves read as signed 16-bit numbers (cursor positions, wheel deltas).
    constexpr std::int16_t get_signed_low_word(std::uintptr_t param)
    {
        return static_cast<std::int16_t>(get_low_word(param));
    }

    constexpr std::int16_t get_signed_high_word(std::uintptr_t param)
    {
        return static_cast<std::int16_t>(get_high_word(param));
    }
} // namespace velk::sdk
