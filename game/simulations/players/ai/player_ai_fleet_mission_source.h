#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // Why a computer player chose its fleet's mission.
    enum class player_ai_fleet_mission_source : u32
    {
        ai_directive = 0,
        capture_loot = 1,
        retreat = 2,
        defend_planet = 3,
        reinforce_attack_gravity_well = 4,
        attack_current_gravity_well = 5,
        attack_next_to_gravity_well_to_defend = 6,
        found_gravity_well_to_attack_on_path_to_defend = 7,
        best_planet_to_colonize = 8,
        best_gravity_well_to_attack = 9,
        return_to_home_planet_gravity_well = 10,
        colonize_current_gravity_well_planet = 11,
        count = 12,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(player_ai_fleet_mission_source value);
} // namespace velk
