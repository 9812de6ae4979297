#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The on/off rules of a game.
    enum class simulation_bool_option : u32
    {
        are_non_pickable_players_allowed = 0,
        can_gravity_wells_move = 1,
        home_planet_victory_enabled = 2,
        colonization_victory_enabled = 3,
        auction_penalties_enabled = 4,
        player_lost_unlimited_detection = 5,
        count = 6,
    };

    // The option's name, also its key in the lobby's text; the count asserts
    // and gives "???", any other value gives the empty text.
    std::string_view to_string(simulation_bool_option option);
} // namespace velk
