#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The state of a control that picks which texture of a brush is drawn.
    enum class brush_state : u32
    {
        normal = 0,
        disabled = 1,
        focused = 2,
        pressed = 3,
        hovered = 4,
        count = 5,
    };

    // The names that files use; the count asserts and names itself "???",
    // other values have the empty name.
    std::string_view brush_state_to_string(brush_state value);

    inline std::string_view to_string(brush_state value)
    {
        return brush_state_to_string(value);
    }
} // namespace velk
