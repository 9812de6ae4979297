#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/research/research_domain.h"

#include <utility>
#include <vector>

namespace velk
{
    class player;
    struct research_prerequisites;

    // A research subject a purchase starts with it: its domain, its tier
    // and its prerequisites (none when it has none).
    struct purchase_research_subject
    {
        research_domain domain = research_domain::civilian;
        u32 tier = 0;
        const research_prerequisites* prerequisites = nullptr;
    };

    // Whether a player can make a purchase. So far its research part: the
    // tiers the purchase would acquire itself and the subjects it would
    // start; the prices and markets come with the player economy.
    class can_make_purchase_query
    {
      public:
        // When the purchase may acquire tiers: walks the tiers of the domain
        // from the one after its highest acquired tier (counting tiers being
        // acquired) up to the tier, records each pair once in
        // research_tiers_to_acquire, and keeps in research_tiers_status why
        // one of them cannot be started (a later tier overwrites an earlier
        // one). Answers whether any failed; false at once without planning.
        bool add_research_tiers_to_acquire(const player& player, research_domain domain, u32 tier);

        // For each unmet subject in order: the insufficient tier status of
        // its domain when its tier cannot be had, otherwise why the player
        // cannot start it; a later failing subject overwrites an earlier one.
        void evaluate_unmet_research_subjects(const player& player);

        bool can_acquire_research_tiers = false;
        simulation_query_status research_tiers_status = simulation_query_status_type::ok;
        std::vector<std::pair<research_domain, u32>> research_tiers_to_acquire;
        std::vector<purchase_research_subject> unmet_research_subjects;
        simulation_query_status unmet_research_subjects_status = simulation_query_status_type::ok;
    };

    // Why the player cannot start researching the subject, the purchase
    // aside: its tier not held (acquired, or when the purchase acquires
    // tiers, being acquired or planned), then prerequisites not met
    // (counting subjects being researched when the purchase acquires
    // tiers). ok otherwise.
    simulation_query_status get_can_start_research_subject_status(const player& player,
                                                                  const can_make_purchase_query& query,
                                                                  const purchase_research_subject& subject);
} // namespace velk
