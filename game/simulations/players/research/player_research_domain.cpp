#include "game/simulations/players/research/player_research_domain.h"

#include "engine/utility/assert.h"

namespace velk
{
    bool player_research_domain::is_tier_acquiring(u32 tier) const
    {
        return is_tier_valid(tier) && tiers[tier].status == player_research_tier_status::acquiring;
    }

    bool player_research_domain::is_tier_acquired(u32 tier) const
    {
        return is_tier_valid(tier) && tiers[tier].status == player_research_tier_status::acquired;
    }

    std::optional<u32> player_research_domain::get_highest_acquired_tier(bool count_acquiring) const
    {
        std::optional<u32> highest;
        for (u32 tier = 0; tier < tiers.size(); ++tier)
        {
            const player_research_tier_status status = tiers[tier].status;
            const bool counts = status == player_research_tier_status::acquired ||
                                (count_acquiring && status == player_research_tier_status::acquiring);
            if (!counts)
            {
                break;
            }
            highest = tier;
        }
        return highest;
    }

    void player_research_domain::start_acquire_tier(u32 tier)
    {
        VELK_ASSERT(is_tier_valid(tier) && tiers[tier].status == player_research_tier_status::not_acquired);
        tiers[tier].status = player_research_tier_status::acquiring;
    }

    simulation_query_status player_research_domain::cancel_acquire_tier(bool has_player_lost, u32 tier)
    {
        if (!is_tier_valid(tier))
        {
            return simulation_query_status_type::research_tier_is_invalid;
        }
        if (has_player_lost)
        {
            return simulation_query_status_type::player_lost;
        }
        if (!is_tier_acquiring(tier))
        {
            return simulation_query_status_type::research_tier_not_acquiring;
        }
        tiers[tier].status = player_research_tier_status::not_acquired;
        tiers[tier].acquiring_percentage = 0.f;
        return simulation_query_status_type::ok;
    }
} // namespace velk
