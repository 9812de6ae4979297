#pragma once

#include "engine/input/keyboard_event_handler.h"
#include "engine/input/mouse_event_handler.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace velk::testing
{
    // A keyboard and mouse handler that writes every event it gets as one line,
    // with a prefix telling handlers apart.
    class input_event_recorder final : public keyboard_event_handler, public mouse_event_handler
    {
      public:
        explicit input_event_recorder(std::vector<std::string>& events, std::string prefix = {})
            : _events(events), _prefix(std::move(prefix))
        {
        }

        void on_key_down(keyboard_key key, i32 repeat) override
        {
            record("key_down {} {}", keyboard_key_to_string(key), repeat);
        }
        void on_key_up(keyboard_key key) override { record("key_up {}", keyboard_key_to_string(key)); }
        void on_char(char16_t character, i32 repeat) override
        {
            record("char {:#x} {}", static_cast<u32>(character), repeat);
        }
        void on_mouse_button_down(mouse_button button) override
        {
            record("button_down {}", mouse_button_to_string(button));
        }
        void on_mouse_button_up(mouse_button button) override
        {
            record("button_up {}", mouse_button_to_string(button));
        }
        void on_mouse_move(i32 x, i32 y) override { record("move {} {}", x, y); }
        void on_mouse_move_delta(i32 dx, i32 dy) override { record("delta {} {}", dx, dy); }
        void on_mouse_wheel(f32 notches) override { record("wheel {}", notches); }

      private:
        template <typename... Args> void record(fmt::format_string<Args...> format, Args&&... args)
        {
            _events.push_back(_prefix + fmt::format(format, std::forward<Args>(args)...));
        }

        std::vector<std::string>& _events;
        std::string _prefix;
    };
} // namespace velk::testing
