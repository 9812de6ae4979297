#include "game/simulations/players/research/player_research_domain.h"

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
} // namespace velk
