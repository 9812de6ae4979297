#pragma once

#include "engine/input/keyboard_event_handler.h"
#include "engine/input/keyboard_key.h"
#include "sdk/win32/window_messages.h"

#include <optional>
#include <vector>

namespace velk
{
    // Turns the window's key and character messages into calls of the
    // registered keyboard handlers, in registration order. Owned by the
    // application; every handler unregisters before the device goes.
    class win32_keyboard_device
    {
      public:
        win32_keyboard_device() = default;
        ~win32_keyboard_device();

        win32_keyboard_device(const win32_keyboard_device&) = delete;
        win32_keyboard_device& operator=(const win32_keyboard_device&) = delete;

        // Not owned. Adding a listed handler or removing an unlisted one is a
        // programming error.
        void add_event_handler(keyboard_event_handler* handler);
        void remove_event_handler(keyboard_event_handler* handler);
        const std::vector<keyboard_event_handler*>& get_event_handlers() const { return _event_handlers; }

        // The key of a virtual-key code; none for every code the program does
        // not use (Alt itself, the numeric keypad, F13 and above among them).
        static std::optional<keyboard_key> to_keyboard_key(sdk::message_wparam virtual_key);

        // Key-down and system-key-down messages become on_key_down with the
        // mapped key and the low four bits of the repeat count, key-up and
        // system-key-up on_key_up; unmapped keys are dropped. Character and
        // system-character messages become on_char for code units of 0x20 and
        // above; control characters are dropped. Returns whether the message
        // was one of these six, which the window procedure then answers with 0.
        bool handle_message(sdk::message_id message, sdk::message_wparam wparam, sdk::message_lparam lparam);

      private:
        std::vector<keyboard_event_handler*> _event_handlers;
    };
} // namespace velk
