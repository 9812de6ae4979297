#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The chores a player can leave to the game, one switch each.
    enum class player_automation_feature : u32
    {
        auto_upgrade_planet_track_defense = 0,
        auto_upgrade_planet_track_logistics = 1,
        auto_upgrade_planet_track_commerce = 2,
        auto_upgrade_planet_track_mining = 3,
        auto_upgrade_planet_track_surveying = 4,
        auto_level_up_abilities = 5,
        count = 6,
    };

    // The feature's name; the count asserts and gives "???", anything beyond
    // it gives "".
    std::string_view to_string(player_automation_feature feature);
} // namespace velk
