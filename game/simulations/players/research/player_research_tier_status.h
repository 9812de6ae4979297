#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/research/research_domain.h"

namespace velk
{
    class player;

    // Whether the owner could start acquiring the tier, the purchase aside:
    // the research's tier status, with the owner's "infinite_research_points"
    // lifting the points.
    simulation_query_status get_player_start_acquire_tier_status(const player& owner, research_domain domain, u32 tier);
} // namespace velk
