#pragma once

#include "game/simulations/queries/simulation_query_status.h"

namespace velk
{
    class unit_constraint;

    // What evaluating a target filter against one unit found, result by
    // result; get_status turns it into the first reason for refusal.
    struct target_filter_query
    {
        bool is_target_unexplored = false;
        bool does_unit_type_match = true;
        bool does_unit_definition_match = true;
        // Either ownership result matching counts as a match.
        bool does_ownership_match = true;
        bool does_second_ownership_match = false;
        // The constraint rules apply only when a constraint was evaluated.
        bool has_constraint_result = false;
        bool did_constraints_pass = true;
        bool is_failed_constraint_stateful = false;
        const unit_constraint* failed_constraint = nullptr;
        bool can_be_targeted_by_enemies = true;
        bool can_be_targeted_by_allies = true;
        bool is_target_dead = false;
        bool is_target_fully_unbuilt = false;
        bool is_target_not_in_phase_space = true;

        // The first rule that refuses, in a fixed order (explored, unit
        // type, definition, ownership, stateless then stateful constraint,
        // enemies, allies, dead, fully unbuilt); ok for a target outside
        // phase space, else target_is_in_phase_space.
        simulation_query_status get_status() const;
    };
} // namespace velk
