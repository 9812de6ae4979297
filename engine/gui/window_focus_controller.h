#pragma once

#include "engine/gui/window.h"
#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    // The focus duties of a window that is the root of a group of controls:
    // the focusable windows below it share one focused index.
    class window_focus_controller
    {
      public:
        window_focus_controller(window& owner, const window_focus_controller_params& params)
            : _owner(owner), is_keyboard_navigation_enabled(params.is_keyboard_navigation_enabled),
              is_active(params.is_active)
        {
        }

        // The focused window is not stored: it is the focusable window at the
        // index, modulo their count, at the moment of asking. Null while
        // inactive or without a focusable window.
        window* get_focused_window();

        u64 get_focused_index() const { return _focused_index; }
        void set_focused_index(u64 index) { _focused_index = index; }

      private:
        window& _owner;

      public:
        bool is_keyboard_navigation_enabled = false;
        bool is_active = false;

      private:
        u64 _focused_index = 0;
        // Rebuilt on every query; kept to reuse its storage.
        std::vector<window*> _focusable_windows;
    };
} // namespace velk
