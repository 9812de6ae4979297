#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // What a computer player's fleet is sent to do.
    enum class player_ai_fleet_mission_type : u32
    {
        colonize_planet = 0,
        defend_planet = 1,
        attack_gravity_well = 2,
        reinforce_attack_gravity_well = 3,
        capture_loot = 4,
        retreat = 5,
        count = 6,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(player_ai_fleet_mission_type value);
} // namespace velk
