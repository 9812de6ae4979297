#pragma once

#include "game/simulations/players/player_index.h"

namespace velk
{
    class player;
    class simulation;
    class unit;

    // What the walks over gravity wells read of the wells and lanes, kept in
    // one place so that the gravity wells and phase lanes can answer it in
    // full.

    // Whether the player may not travel the lane. So far no lane blocks.
    bool is_phase_lane_blocked_for_player(simulation& simulation, const unit& phase_lane, player_index index);

    // Whether the player has detected the well at least once: so far, whether
    // its detection tracks the well.
    bool has_player_detected_gravity_well(const player& detecting, const unit& gravity_well);
} // namespace velk
