#include "game/simulations/players/economy/can_reveal_npc_query.h"

#include "game/simulations/players/player.h"

#include <algorithm>

namespace velk
{
    simulation_query_status_type can_consume_influence_points_query::get_status() const
    {
        if (has_player_lost)
        {
            return simulation_query_status_type::player_lost;
        }
        return available_points >= points_to_consume ? simulation_query_status_type::ok
                                                     : simulation_query_status_type::insufficient_influence_points;
    }

    simulation_query_status_type can_reveal_npc_query::get_status() const
    {
        if (!is_npc)
        {
            return simulation_query_status_type::player_is_not_npc;
        }
        if (is_already_revealed)
        {
            return simulation_query_status_type::npc_is_already_revealed;
        }
        return influence.get_status();
    }

    can_reveal_npc_query player::make_can_reveal_npc_query(const player* npc) const
    {
        can_reveal_npc_query query;
        if (npc == nullptr || !npc->is_npc())
        {
            return query;
        }
        query.is_npc = true;
        query.is_already_revealed = npc->npc_state.has_home_gravity_well_been_detected_by_player(this);
        u32 cost = 0;
        const player_definition* definition = get_definition();
        if (definition != nullptr && definition->influence.has_value() &&
            !definition->influence->reveal_npc_point_costs.empty())
        {
            const std::vector<u32>& costs = definition->influence->reveal_npc_point_costs;
            cost = costs[std::min<u64>(costs.size() - 1, influence.reveal_npc_count)];
        }
        query.influence = make_can_consume_influence_points_query(*this, cost);
        return query;
    }

    can_consume_influence_points_query make_can_consume_influence_points_query(const player& paying, u32 cost)
    {
        can_consume_influence_points_query query;
        query.has_player_lost = paying.has_lost();
        query.points_to_consume = cost;
        query.available_points = paying.options.is_enabled(player_option::infinite_influence_points)
                                     ? cost
                                     : paying.influence.current_influence_points;
        return query;
    }

    simulation_query_status_type can_increase_npc_reputation_level_query::get_status() const
    {
        if (!is_valid)
        {
            return simulation_query_status_type::player_is_not_npc;
        }
        if (is_npc_dead)
        {
            return simulation_query_status_type::npc_is_dead;
        }
        if (!is_npc_revealed)
        {
            return simulation_query_status_type::npc_is_not_revealed;
        }
        if (is_alliance_broken)
        {
            return simulation_query_status_type::npc_alliance_broken;
        }
        if (is_at_max_level)
        {
            return simulation_query_status_type::npc_reputatation_level_is_at_max_level;
        }
        return influence.get_status();
    }

    can_increase_npc_reputation_level_query make_can_increase_npc_reputation_level_query(const player& raising,
                                                                                         const player* npc)
    {
        can_increase_npc_reputation_level_query query;
        if (npc == nullptr || !npc->is_npc() || !npc->npc_state.reputation.has_value())
        {
            return query;
        }
        const npc_reputation_player_state* const state =
            npc->npc_state.reputation->find_player_state(raising.get_player_index());
        if (state == nullptr)
        {
            return query;
        }
        query.is_valid = true;
        query.is_npc_dead = npc->npc_state.is_dead;
        query.is_alliance_broken = npc->npc_state.is_alliance_broken_with_player(*npc, &raising);
        query.is_npc_revealed = npc->npc_state.has_home_gravity_well_been_detected_by_player(&raising);
        query.is_at_max_level = state->is_reputation_level_at_max_level();
        if (query.is_at_max_level)
        {
            return query;
        }
        // A negative cost in data was reported at load; it costs nothing.
        query.influence = make_can_consume_influence_points_query(
            raising, static_cast<u32>(std::max(state->get_next_level_influence_point_cost(), 0)));
        return query;
    }
} // namespace velk
