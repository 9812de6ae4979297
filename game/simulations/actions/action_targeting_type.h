#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // How an action or an ability is aimed.
    enum class action_targeting_type : u32
    {
        untargeted = 0,
        unit_targeted = 1,
        position_targeted = 2,
        line_targeted = 3,
        count = 4,
    };

    // The type's name; the count asserts and gives "???", anything beyond it
    // gives "".
    std::string_view to_string(action_targeting_type type);
} // namespace velk
