#include "game/simulations/players/units/gravity_well_walk_access.h"

#include "engine/collections/collection_functions.h"
#include "game/simulations/players/player.h"

namespace velk
{
    bool is_phase_lane_blocked_for_player(simulation&, const unit&, player_index)
    {
        return false;
    }

    bool has_player_detected_gravity_well(const player& detecting, const unit& gravity_well)
    {
        return contains(detecting.detection.get_gravity_wells(), &gravity_well);
    }
} // namespace velk
