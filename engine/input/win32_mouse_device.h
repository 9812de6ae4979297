#pragma once

#include "engine/input/mouse_button.h"
#include "engine/input/mouse_event_handler.h"
#include "sdk/win32/window_messages.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace velk
{
    // Turns the window's mouse messages and raw mouse input into calls of the
    // registered mouse handlers, in registration order. Owned by the
    // application; every handler unregisters before the device goes.
    //
    // A button-up reaches the handlers only for a button that went down in
    // the window; when the cursor leaves the window every button still down
    // goes up.
    class win32_mouse_device
    {
      public:
        win32_mouse_device() = default;
        ~win32_mouse_device();

        win32_mouse_device(const win32_mouse_device&) = delete;
        win32_mouse_device& operator=(const win32_mouse_device&) = delete;

        // The main window, set by the application once it exists.
        void set_window(sdk::window_handle window) { _window = window; }
        sdk::window_handle get_window() const { return _window; }

        // Not owned. Adding a listed handler or removing an unlisted one is a
        // programming error.
        void add_event_handler(mouse_event_handler* handler);
        void remove_event_handler(mouse_event_handler* handler);

        // Returns whether the message was taken: raw mouse input, mouse moves,
        // button downs and ups, the wheel and the mouse leaving the window. A
        // double-click message is a programming error (the window class never
        // asks for them) and counts as taken.
        bool handle_message(sdk::window_handle window, sdk::message_id message, sdk::message_wparam wparam,
                            sdk::message_lparam lparam);

      private:
        bool handle_raw_input(sdk::message_lparam handle);
        void press(sdk::window_handle window, mouse_button button);
        void release(mouse_button button);

        sdk::window_handle _window = sdk::window_handle::none;
        std::vector<mouse_event_handler*> _event_handlers;
        std::array<bool, static_cast<std::size_t>(mouse_button::count)> _is_button_pressed{};
        // The previous absolute raw-input position in pixels, from which
        // absolute devices get their motion.
        std::optional<std::pair<i32, i32>> _last_absolute_position;
    };
} // namespace velk
