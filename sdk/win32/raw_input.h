#pragma once

#include "sdk/win32/window_messages.h"

#include <cstdint>

// Stand-in for reading raw input: the report a raw-input message refers to.
// Headless: no device reports by itself; whoever plays the system posts a
// report with post_raw_input and sends the raw-input message with the handle
// it gives.

namespace velk::sdk
{
    enum class raw_input_type : std::uint32_t
    {
        mouse = 0,
        keyboard = 1,
        hid = 2,
    };

    // Flags of a mouse report: its x and y are an absolute position, scaled to
    // 0 to 65535 over the screen, instead of relative motion; the screen is the
    // whole virtual desktop instead of the primary screen.
    inline constexpr std::uint16_t raw_mouse_move_absolute = 0x01;
    inline constexpr std::uint16_t raw_mouse_virtual_desktop = 0x02;

    struct raw_mouse_report
    {
        std::uint16_t flags = 0;
        std::int32_t last_x = 0;
        std::int32_t last_y = 0;
    };

    struct raw_input_report
    {
        raw_input_type type = raw_input_type::mouse;
        // Meaningful for mouse reports only.
        raw_mouse_report mouse;
    };

    // Copies the report that the handle (the second parameter of the raw-input
    // message) refers to. False, leaving the output as it is, when the handle
    // refers to no report.
    bool get_raw_input_data(message_lparam handle, raw_input_report* out_report);

    // Keeps a report and gives the handle that its raw-input message carries.
    // Only the latest 64 reports stay readable, as a system keeps only the
    // reports still being dispatched.
    message_lparam post_raw_input(const raw_input_report& report);
} // namespace velk::sdk
