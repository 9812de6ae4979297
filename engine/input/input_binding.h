#pragma once

#include "engine/input/input_modifiers.h"
#include "engine/input/keyboard_key.h"
#include "engine/input/mouse_button.h"

#include <optional>
#include <string>

namespace velk
{
    class serializer;

    // A key or a mouse button together with the modifiers held with it, as
    // input actions are bound and as key-binding files hold them.
    struct input_binding
    {
        input_modifiers modifiers = input_modifiers::none;
        std::optional<velk::keyboard_key> keyboard_key;
        std::optional<velk::mouse_button> mouse_button;

        // The key with no modifiers and no button.
        static input_binding from_keyboard_key(velk::keyboard_key key);

        // For players: the modifiers and "+" when there are any, then the key,
        // else the button, else "???" ("Ctrl+S", "Shift+MouseLeft", "F5").
        std::u16string to_display_string() const;

        // For logs: the same with the names ("ctrl+s", "f5").
        std::string to_string() const;

        friend bool operator==(const input_binding&, const input_binding&) = default;
    };

    // "modifiers" only when not none, "keyboard_key" and "mouse_button" only
    // when set, each by name; absent keys read as none and not set. A name
    // that names no value is a read error and leaves that part unset (the
    // modifiers none).
    void serialize(serializer& s, input_binding& binding);
} // namespace velk
