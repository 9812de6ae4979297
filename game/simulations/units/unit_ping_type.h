#pragma once

#include "engine/utility/integer_types.h"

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
} // namespace velk
