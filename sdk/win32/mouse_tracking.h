#pragma once

#include "sdk/win32/window_messages.h"

#include <cstdint>

// Stand-in for asking the system to report when the cursor leaves a window.
// Headless: there is no cursor, so no leave message is ever generated; the
// stand-in remembers what was asked for each window, so whoever plays the
// system can see that leave tracking is on.

namespace velk::sdk
{
    // Report the cursor leaving the window with a mouse-leave message.
    inline constexpr std::uint32_t track_mouse_leave = 0x00000002;

    struct mouse_tracking_request
    {
        std::uint32_t flags = 0;
        window_handle window = window_handle::none;
    };

    // Turns on the requested tracking for the window. False for no window.
    bool track_mouse_event(const mouse_tracking_request& request);

    // The tracking flags turned on for the window so far; 0 when none.
    std::uint32_t get_tracked_mouse_events(window_handle window);
} // namespace velk::sdk
