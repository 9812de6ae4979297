#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The shape a unit's under-cursor test uses.
    enum class unit_user_interface_under_cursor_type : u32
    {
        sphere = 0,
        sphere_box = 1,
        box_mesh = 2,
        count = 3,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(unit_user_interface_under_cursor_type value);
} // namespace velk
