#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // What a dockable window is: a plain window or a container of others.
    enum class dockable_window_type : u32
    {
        normal = 0,
        split_container = 1,
        tab_container = 2,
        count = 3,
    };

    // The names that files use; the count asserts and names itself "???",
    // other values have the empty name.
    std::string_view dockable_window_type_to_string(dockable_window_type value);

    inline std::string_view to_string(dockable_window_type value)
    {
        return dockable_window_type_to_string(value);
    }
} // namespace velk
