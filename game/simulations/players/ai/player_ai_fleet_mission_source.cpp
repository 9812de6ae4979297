#include "game/simulations/players/ai/player_ai_fleet_mission_source.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(player_ai_fleet_mission_source value)
    {
        switch (value)
        {
        case player_ai_fleet_mission_source::ai_directive:
            return "ai_directive";
        case player_ai_fleet_mission_source::capture_loot:
            return "capture_loot";
        case player_ai_fleet_mission_source::retreat:
            return "retreat";
        case player_ai_fleet_mission_source::defend_planet:
            return "defend_planet";
        case player_ai_fleet_mission_source::reinforce_attack_gravity_well:
            return "reinforce_attack_gravity_well";
        case player_ai_fleet_mission_source::attack_current_gravity_well:
            return "attack_current_gravity_well";
        case player_ai_fleet_mission_source::attack_next_to_gravity_well_to_defend:
            return "attack_next_to_gravity_well_to_defend";
        case player_ai_fleet_mission_source::found_gravity_well_to_attack_on_path_to_defend:
            return "found_gravity_well_to_attack_on_path_to_defend";
        case player_ai_fleet_mission_source::best_planet_to_colonize:
            return "best_planet_to_colonize";
        case player_ai_fleet_mission_source::best_gravity_well_to_attack:
            return "best_gravity_well_to_attack";
        case player_ai_fleet_mission_source::return_to_home_planet_gravity_well:
            return "return_to_home_planet_gravity_well";
        case player_ai_fleet_mission_source::colonize_current_gravity_well_planet:
            return "colonize_current_gravity_well_planet";
        case player_ai_fleet_mission_source::count:
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }
} // namespace velk
