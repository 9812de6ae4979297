#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // How a computer player's fleet behaves between missions.
    enum class player_ai_fleet_behavior : u32
    {
        roam = 0,
        defend = 1,
        retreat = 2,
        count = 3,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(player_ai_fleet_behavior value);
} // namespace velk
