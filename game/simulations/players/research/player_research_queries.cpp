#include "game/simulations/players/research/player_research_queries.h"

#include "game/simulations/research/research_prerequisites.h"

namespace velk
{
    simulation_query_status phase_resonance_track_level_query::get_status() const
    {
        if (!exists)
        {
            return simulation_query_status_type::player_phase_resonance_does_not_exist;
        }
        if (next_level > max_level)
        {
            return simulation_query_status_type::player_phase_resonance_track_level_is_max;
        }
        if (price > available_points)
        {
            return simulation_query_status_type::insufficient_player_phase_resonance_points;
        }
        return simulation_query_status_type::ok;
    }

    simulation_query_status research_prerequisites_query::get_status() const
    {
        const bool is_met = use_future ? met_in_future : met_now;
        if (prerequisites != nullptr && !prerequisites->empty() && !is_met)
        {
            return simulation_query_status_type::research_prerequisites_not_met;
        }
        return simulation_query_status_type::ok;
    }
} // namespace velk
