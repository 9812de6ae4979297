#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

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

    // "none", "connected", "not_connected"; the count asserts and gives
    // "???", any larger value an empty text.
    std::string_view player_human_state_to_string(player_human_state state);
    inline std::string_view to_string(player_human_state state)
    {
        return player_human_state_to_string(state);
    }
} // namespace velk
