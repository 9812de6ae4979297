#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The point of a billboard that sits on its position.
    enum class billboard_anchor : u32
    {
        center = 0,
        center_left = 1,
        center_right = 2,
        top = 3,
        top_left = 4,
        top_right = 5,
        bottom = 6,
        bottom_left = 7,
        bottom_right = 8,
        count = 9,
    };

    // The names that files use; the count asserts and names itself "???",
    // other values have the empty name.
    std::string_view billboard_anchor_to_string(billboard_anchor value);

    inline std::string_view to_string(billboard_anchor value)
    {
        return billboard_anchor_to_string(value);
    }
} // namespace velk
