#include "game/simulations/target_filters/target_filter_query.h"

#include "engine/utility/assert.h"

namespace velk
{
    simulation_query_status target_filter_query::get_status() const
    {
        using type = simulation_query_status_type;
        if (is_target_unexplored)
        {
            return type::target_is_not_explored;
        }
        if (!does_unit_type_match)
        {
            return type::target_has_no_matching_unit_type;
        }
        if (!does_unit_definition_match)
        {
            return type::target_has_no_matching_unit_definition;
        }
        if (!does_ownership_match && !does_second_ownership_match)
        {
            return type::target_has_no_matching_ownerships;
        }
        if (has_constraint_result && !did_constraints_pass)
        {
            VELK_ASSERT(failed_constraint != nullptr);
            return simulation_query_status(is_failed_constraint_stateful ? type::target_has_failed_stateful_constraint
                                                                         : type::target_has_failed_stateless_constraint,
                                           *failed_constraint);
        }
        if (!can_be_targeted_by_enemies)
        {
            return type::target_cannot_be_targeted_by_enemies;
        }
        if (!can_be_targeted_by_allies)
        {
            return type::target_cannot_be_targeted_by_allies;
        }
        if (is_target_dead)
        {
            return type::target_is_dead;
        }
        if (is_target_fully_unbuilt)
        {
            return type::target_is_fully_unbuilt;
        }
        if (is_target_not_in_phase_space)
        {
            return type::ok;
        }
        return type::target_is_in_phase_space;
    }
} // namespace velk
