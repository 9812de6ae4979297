#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // Whether a human plays a player: none (a computer or nobody), connected
    // or dropped out.
    enum class player_human_state : u32
    {
        none = 0,
        connected = 1,
        not_connected = 2,
        count = 3,
    };
} // namespace velk
