#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/units/phase_lanes/phase_lane_type.h"

namespace velk
{
    class unit;

    // What a new phase lane is made from: the two gravity wells it joins, its
    // type and the player whose ability spawned it.
    struct phase_lane_params
    {
        unit* gravity_well_a = nullptr;
        unit* gravity_well_b = nullptr;
        velk::phase_lane_type phase_lane_type = velk::phase_lane_type::normal;
        player_index spawner_player_index;
        // Every player learns of the lane as it is committed. Only the
        // normal lanes the tick adds clear it: the players hear of those
        // once the lane step is over.
        bool is_added_to_player_detection = true;
    };
} // namespace velk
