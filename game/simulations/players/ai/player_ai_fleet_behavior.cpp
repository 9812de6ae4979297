#include "game/simulations/players/ai/player_ai_fleet_behavior.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(player_ai_fleet_behavior value)
    {
        switch (value)
        {
        case player_ai_fleet_behavior::roam:
            return "roam";
        case player_ai_fleet_behavior::defend:
            return "defend";
        case player_ai_fleet_behavior::retreat:
            return "retreat";
        case player_ai_fleet_behavior::count:
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }
} // namespace velk
