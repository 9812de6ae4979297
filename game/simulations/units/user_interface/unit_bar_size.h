#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The size of a unit's status bars.
    enum class unit_bar_size : u32
    {
        normal = 0,
        large = 1,
        count = 2,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(unit_bar_size value);
} // namespace velk
