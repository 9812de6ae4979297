#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/research/research_domain.h"

#include <utility>
#include <vector>

namespace velk
{
    struct research_prerequisites;

    // Whether a phase resonance track can go up a level; the phase resonance
    // fills the fields.
    struct phase_resonance_track_level_query
    {
        bool exists = false;
        i32 next_level = 0;
        i32 max_level = 0;
        i32 price = 0;
        i32 available_points = 0;

        // does_not_exist, then track_level_is_max, then insufficient points, else ok.
        simulation_query_status get_status() const;
    };

    // Whether a player meets prerequisites; the research fills the fields.
    struct research_prerequisites_query
    {
        const research_prerequisites* prerequisites = nullptr;
        bool use_future = false;
        bool met_now = false;
        bool met_in_future = false;

        // research_prerequisites_not_met when there are prerequisites that
        // are not met (in the future with use_future), else ok.
        simulation_query_status get_status() const;
    };

    // Whether a player can start acquiring a research tier: the tier's own
    // status (player_research::get_start_acquire_tier_status) and the status
    // of the purchase that pays for it, which acquires the lower tiers not
    // yet held with it.
    struct can_start_acquire_research_tier_query
    {
        simulation_query_status tier_status = simulation_query_status_type::ok;
        simulation_query_status purchase_status = simulation_query_status_type::ok;
        // The lower tiers the purchase starts acquiring, lowest first.
        std::vector<std::pair<research_domain, u32>> lower_tiers_to_acquire;

        // The tier's status when it refuses, else the purchase's.
        simulation_query_status get_status() const { return tier_status.is_ok() ? purchase_status : tier_status; }
    };
} // namespace velk
