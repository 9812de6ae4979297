#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/phase_resonance/player_phase_resonance_track_type.h"
#include "game/simulations/players/research/player_research_queries.h"

namespace velk
{
    class player_phase_resonance;
    struct player_phase_resonance_definition;

    // The sum over the tracks that have a level of the point cost of that
    // level (costs count from level 0); 0 with no level bought.
    i64 get_phase_resonance_spent_points(const player_phase_resonance& resonance,
                                         const player_phase_resonance_definition& definition);

    // Whether the track can go up a level: no levels defined (or no
    // definition), the track at its highest level, then the points the
    // next level costs on top of the current one against the points not
    // yet spent. A track type outside the three does not exist.
    phase_resonance_track_level_query make_can_increase_phase_resonance_track_level_query(
        const player_phase_resonance& resonance, const player_phase_resonance_definition* definition,
        player_phase_resonance_track_type track);

    // When the query is ok, a new entry copies the current levels with the
    // track one higher (an unset track becomes 0). Answers whether it did.
    bool increase_phase_resonance_track_level(player_phase_resonance& resonance,
                                              const player_phase_resonance_definition* definition,
                                              player_phase_resonance_track_type track);
} // namespace velk
