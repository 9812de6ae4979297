#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The mouse buttons the program understands. Files hold buttons by name.
    enum class mouse_button : u32
    {
        left,
        right,
        middle,
        extra_0,
        extra_1,
        count,
    };

    // The button's name ("left", "extra_0"); count asserts and gives "???",
    // larger values give an empty text.
    std::string_view mouse_button_to_string(mouse_button button);

    // The button's name for players ("MouseLeft"); count asserts and gives
    // "???", as do larger values.
    std::u16string_view mouse_button_to_display_string(mouse_button button);

    // The name by which the serializer reads and writes buttons.
    inline std::string_view to_string(mouse_button button)
    {
        return mouse_button_to_string(button);
    }
} // namespace velk
