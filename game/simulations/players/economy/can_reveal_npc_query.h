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

    // Whether a player can buy its next reputation level with an NPC.
    struct can_increase_npc_reputation_level_query
    {
        // The NPC keeps reputations and holds a state for the player.
        bool is_valid = false;
        bool is_npc_dead = false;
        bool is_npc_revealed = false;
        bool is_alliance_broken = false;
        bool is_at_max_level = false;
        can_consume_influence_points_query influence;

        // player_is_not_npc (not valid), npc_is_dead, npc_is_not_revealed,
        // npc_alliance_broken, npc_reputatation_level_is_at_max_level, then
        // the influence check of the next level's cost.
        simulation_query_status_type get_status() const;
        bool is_ok() const { return get_status() == simulation_query_status_type::ok; }
    };

    class player;

    // The player's check of an influence cost: lost, the points available
    // (the cost itself with "infinite_influence_points") and the cost.
    can_consume_influence_points_query make_can_consume_influence_points_query(const player& paying, u32 cost);
    // The checks for the player's next reputation level with the NPC (none,
    // or not an NPC, is not valid).
    can_increase_npc_reputation_level_query make_can_increase_npc_reputation_level_query(const player& raising,
                                                                                         const player* npc);
} // namespace velk
