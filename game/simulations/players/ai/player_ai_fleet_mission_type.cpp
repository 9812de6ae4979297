#include "game/simulations/players/ai/player_ai_fleet_mission_type.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(player_ai_fleet_mission_type value)
    {
        switch (value)
        {
        case player_ai_fleet_mission_type::colonize_planet:
            return "colonize_planet";
        case player_ai_fleet_mission_type::defend_planet:
            return "defend_planet";
        case player_ai_fleet_mission_type::attack_gravity_well:
            return "attack_gravity_well";
        case player_ai_fleet_mission_type::reinforce_attack_gravity_well:
            return "reinforce_attack_gravity_well";
        case player_ai_fleet_mission_type::capture_loot:
            return "capture_loot";
        case player_ai_fleet_mission_type::retreat:
            return "retreat";
        case player_ai_fleet_mission_type::count:
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }
} // namespace velk
