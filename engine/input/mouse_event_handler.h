#pragma once

#include "engine/input/mouse_button.h"
#include "engine/utility/integer_types.h"

namespace velk
{
    // Receives the mouse device's events, on the thread that owns the main
    // window, while the window procedure dispatches a message. Handlers that
    // pass events to other threads queue them themselves.
    class mouse_event_handler
    {
      public:
        virtual ~mouse_event_handler() = default;

        virtual void on_mouse_button_down(mouse_button button) = 0;
        virtual void on_mouse_button_up(mouse_button button) = 0;
        // The cursor's position in client pixels.
        virtual void on_mouse_move(i32 x, i32 y) = 0;
        // Relative motion in device counts, from raw input.
        virtual void on_mouse_move_delta(i32 dx, i32 dy) = 0;
        // In notches: one notch of the wheel is 1.0, towards the user negative.
        virtual void on_mouse_wheel(f32 notches) = 0;
    };
} // namespace velk
