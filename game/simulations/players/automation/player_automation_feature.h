#pragma once

#include "engine/utility/integer_types.h"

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
} // namespace velk
