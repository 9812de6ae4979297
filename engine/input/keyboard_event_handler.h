#pragma once

#include "engine/input/keyboard_key.h"
#include "engine/utility/integer_types.h"

namespace velk
{
    // Receives the keyboard device's events, on the thread that owns the main
    // window, while the window procedure dispatches a message. Handlers that
    // pass events to other threads queue them themselves.
    class keyboard_event_handler
    {
      public:
        virtual ~keyboard_event_handler() = default;

        // repeat: the low four bits of the message's repeat count.
        virtual void on_key_down(keyboard_key key, i32 repeat) = 0;
        virtual void on_key_up(keyboard_key key) = 0;
        // One UTF-16 code unit of typed text, never a control character.
        virtual void on_char(char16_t character, i32 repeat) = 0;
    };
} // namespace velk
