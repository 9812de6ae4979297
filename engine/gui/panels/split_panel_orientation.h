#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // How a split panel shares its area: vertical stacks its first child above the second, horizontal puts it to the
    // left.
    enum class split_panel_orientation : u32
    {
        vertical = 0,
        horizontal = 1,
        count = 2,
    };

    // The names that files use; the count asserts and names itself "???",
    // other values have the empty name.
    std::string_view split_panel_orientation_to_string(split_panel_orientation value);

    inline std::string_view to_string(split_panel_orientation value)
    {
        return split_panel_orientation_to_string(value);
    }
} // namespace velk
