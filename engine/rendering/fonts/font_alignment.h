#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // Where lines of text sit in their area.
    enum class font_alignment : u32
    {
        left = 0,
        center = 1,
        right = 2,
        top_left = 3,
        top_center = 4,
        top_right = 5,
        bottom_left = 6,
        bottom_center = 7,
        bottom_right = 8,
        count = 9,
    };

    // The names that files use; the count asserts and names itself "???",
    // other values have the empty name.
    std::string_view font_alignment_to_string(font_alignment value);

    inline std::string_view to_string(font_alignment value)
    {
        return font_alignment_to_string(value);
    }
} // namespace velk
