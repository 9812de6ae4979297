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
        query.influence.has_player_lost = has_lost();
        query.influence.points_to_consume = cost;
        query.influence.available_points =
            options.is_enabled(player_option::infinite_influence_points) ? cost : influence.current_influence_points;
        return query;
    }
} // namespace velk
