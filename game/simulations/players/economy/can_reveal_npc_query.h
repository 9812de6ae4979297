#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/queries/simulation_query_status_type.h"

namespace velk
{
    // Whether a player can pay influence points: player_lost, then ok when
    // the available points cover the cost, else insufficient_influence_points.
    // A player with "infinite_influence_points" has the cost available.
    struct can_consume_influence_points_query
    {
        bool has_player_lost = false;
        u32 available_points = 0;
        u32 points_to_consume = 0;

        simulation_query_status_type get_status() const;
        bool is_ok() const { return get_status() == simulation_query_status_type::ok; }
    };

    // Whether a player can reveal an NPC: player_is_not_npc,
    // npc_is_already_revealed, then the influence check of the reveal's cost.
    struct can_reveal_npc_query
    {
        bool is_npc = false;
        bool is_already_revealed = false;
        can_consume_influence_points_query influence;

        simulation_query_status_type get_status() const;
        bool is_ok() const { return get_status() == simulation_query_status_type::ok; }
    };
} // namespace velk
