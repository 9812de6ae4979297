#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // What a player's ping on a unit asks of the others.
    enum class unit_ping_type : u32
    {
        attention = 0,
        attack = 1,
        defend = 2,
        count = 3,
    };

    // The value's name, which keys the per-ping resources; the count asserts
    // and gives "???", any other value the empty text.
    std::string_view to_string(unit_ping_type value);
} // namespace velk
