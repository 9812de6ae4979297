#include "game/simulations/players/research/player_research.h"

#include "game/simulations/research/research_prerequisites.h"

namespace velk
{
    simulation_query_status player_research::get_research_prerequisites_status(
        const research_prerequisites& prerequisites, bool use_future) const
    {
        bool is_met = prerequisites.is_met_by(completed_research_subjects);
        if (!is_met && use_future)
        {
            std::vector<std::string> met_in_future = completed_research_subjects;
            met_in_future.insert(met_in_future.end(), researching_research_subjects.begin(),
                                 researching_research_subjects.end());
            is_met = prerequisites.is_met_by(met_in_future);
        }
        return is_met ? simulation_query_status(simulation_query_status_type::ok)
                      : simulation_query_status(simulation_query_status_type::research_prerequisites_not_met);
    }

    simulation_query_status player_research::get_start_acquire_tier_status(bool has_player_lost, research_domain domain,
                                                                           u32 tier) const
    {
        const player_research_domain& tiers = get_domain(domain);
        if (!tiers.is_tier_valid(tier))
        {
            return simulation_query_status_type::research_tier_is_invalid;
        }
        if (has_player_lost)
        {
            return simulation_query_status_type::player_lost;
        }
        if (tiers.is_tier_acquiring(tier))
        {
            return simulation_query_status_type::research_tier_already_acquiring;
        }
        if (tiers.is_tier_acquired(tier))
        {
            return simulation_query_status_type::research_tier_already_acquired;
        }
        if (tiers.research_points < tiers.tiers[tier].required_research_points)
        {
            return make_insufficient_research_points_status(domain);
        }
        return simulation_query_status_type::ok;
    }
} // namespace velk
