#include "game/simulations/players/economy/can_make_purchase_query.h"

#include "engine/utility/assert.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/research/player_research_tier_status.h"
#include "game/simulations/research/research_prerequisites.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        simulation_query_status make_purchase_insufficient_tier_status(research_domain domain)
        {
            return domain == research_domain::military
                       ? simulation_query_status_type::insufficient_military_research_tier
                       : simulation_query_status_type::insufficient_civilian_research_tier;
        }

    } // namespace

    bool can_make_purchase_query::add_research_tiers_to_acquire(const player& player, research_domain domain, u32 tier)
    {
        if (!can_acquire_research_tiers)
        {
            return false;
        }
        const std::optional<u32> highest = player.research.get_domain(domain).get_highest_acquired_tier(true);
        bool has_failed = false;
        for (u32 next = highest.has_value() ? *highest + 1 : 0; next <= tier; ++next)
        {
            const std::pair<research_domain, u32> pair{domain, next};
            if (std::find(research_tiers_to_acquire.begin(), research_tiers_to_acquire.end(), pair) ==
                research_tiers_to_acquire.end())
            {
                research_tiers_to_acquire.push_back(pair);
            }
            const simulation_query_status status = get_player_start_acquire_tier_status(player, domain, next);
            if (!status.is_ok())
            {
                research_tiers_status = status;
                has_failed = true;
            }
        }
        return has_failed;
    }

    void can_make_purchase_query::evaluate_unmet_research_subjects(const player& player)
    {
        for (const purchase_research_subject& subject : unmet_research_subjects)
        {
            if (add_research_tiers_to_acquire(player, subject.domain, subject.tier))
            {
                unmet_research_subjects_status = make_purchase_insufficient_tier_status(subject.domain);
                continue;
            }
            const simulation_query_status can_start_unmet_subject_status =
                get_can_start_research_subject_status(player, *this, subject);
            if (can_acquire_research_tiers)
            {
                VELK_ASSERT(!can_start_unmet_subject_status.is_insufficient_research_tier());
            }
            if (!can_start_unmet_subject_status.is_ok())
            {
                unmet_research_subjects_status = can_start_unmet_subject_status;
            }
        }
    }

    simulation_query_status get_can_start_research_subject_status(const player& player,
                                                                  const can_make_purchase_query& query,
                                                                  const purchase_research_subject& subject)
    {
        const std::pair<research_domain, u32> pair{subject.domain, subject.tier};
        const bool is_tier_planned =
            query.can_acquire_research_tiers &&
            std::find(query.research_tiers_to_acquire.begin(), query.research_tiers_to_acquire.end(), pair) !=
                query.research_tiers_to_acquire.end();
        const player_research_domain& domain = player.research.get_domain(subject.domain);
        const bool has_tier =
            domain.is_tier_acquired(subject.tier) ||
            (query.can_acquire_research_tiers && (domain.is_tier_acquiring(subject.tier) || is_tier_planned));
        if (!has_tier)
        {
            return make_purchase_insufficient_tier_status(subject.domain);
        }
        if (subject.prerequisites != nullptr)
        {
            return player.research.get_research_prerequisites_status(*subject.prerequisites,
                                                                     query.can_acquire_research_tiers);
        }
        return simulation_query_status_type::ok;
    }
} // namespace velk
