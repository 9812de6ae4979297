#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // A point of a button or of its tooltip by which the tooltip is placed.
    enum class tooltip_anchor_location : u32
    {
        top_left = 0,
        top_right = 1,
        top_center = 2,
        bottom_left = 3,
        bottom_right = 4,
        bottom_center = 5,
        center_left = 6,
        center_right = 7,
        count = 8,
    };

    // The names that files use; the count asserts and names itself "???",
    // other values have the empty name.
    std::string_view tooltip_anchor_location_to_string(tooltip_anchor_location value);

    inline std::string_view to_string(tooltip_anchor_location value)
    {
        return tooltip_anchor_location_to_string(value);
    }
} // namespace velk
