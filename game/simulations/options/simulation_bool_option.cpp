#include "game/simulations/options/simulation_bool_option.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(simulation_bool_option option)
    {
        switch (option)
        {
        case simulation_bool_option::are_non_pickable_players_allowed:
            return "are_non_pickable_players_allowed";
        case simulation_bool_option::can_gravity_wells_move:
            return "can_gravity_wells_move";
        case simulation_bool_option::home_planet_victory_enabled:
            return "home_planet_victory_enabled";
        case simulation_bool_option::colonization_victory_enabled:
            return "colonization_victory_enabled";
        case simulation_bool_option::auction_penalties_enabled:
            return "auction_penalties_enabled";
        case simulation_bool_option::player_lost_unlimited_detection:
            return "player_lost_unlimited_detection";
        case simulation_bool_option::count:
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }
} // namespace velk
