#pragma once

#include "game/simulations/path_finding/global_path_finder.h"
#include "game/simulations/queries/simulation_query.h"

#include <optional>

namespace velk
{
    // Whether a unit can be ordered to a destination, and the first reason
    // why not, for the interface to explain.
    struct unit_move_can_move_query final : simulation_query
    {
        bool can_move = false;
        bool is_other_gravity_well = false;
        bool has_hyperspace = false;
        bool may_hyperspace_now = false;
        bool is_wormhole_research_unmet = false;
        // No path until searched.
        global_path_finder_status path_status = global_path_finder_status::no_path;
        std::optional<simulation_query_status_type> special_operation_status;

        // In order: unit_cannot_move; for another well
        // unit_cannot_hyperspace_ever, unit_cannot_hyperspace_now; the two
        // no-path statuses; the special operation status; the wormhole
        // research; else ok.
        simulation_query_status get_status() const override;
    };
} // namespace velk
