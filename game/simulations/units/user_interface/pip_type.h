#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The pip a unit counts as in the HUD.
    enum class pip_type : u32
    {
        starbase = 0,
        titan = 1,
        capital_ship = 2,
        cruiser = 3,
        frigate = 4,
        strikecraft = 5,
        count = 6,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(pip_type value);
} // namespace velk
