#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // How a brush fills the area it is drawn in.
    enum class brush_render_style : u32
    {
        stretched = 0,
        stretched_horizontal = 1,
        stretched_vertical = 2,
        centered = 3,
        centered_ignore_dpi = 4,
        repeated_vertical = 5,
        repeated_horizontal = 6,
        count = 7,
    };

    // The names that files use; the count asserts and names itself "???",
    // other values have the empty name.
    std::string_view brush_render_style_to_string(brush_render_style value);

    inline std::string_view to_string(brush_render_style value)
    {
        return brush_render_style_to_string(value);
    }
} // namespace velk
