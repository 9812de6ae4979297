#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // How a unit gains levels.
    enum class unit_levels_type : u32
    {
        experience = 0,
        fixed = 1,
        count = 2,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(unit_levels_type value);
} // namespace velk
