#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The size class of a unit for action effects.
    enum class action_effect_size : u32
    {
        small_unit = 0,
        medium_unit = 1,
        large_unit = 2,
        count = 3,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(action_effect_size value);
} // namespace velk
