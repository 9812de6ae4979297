#include "engine/utility/assert.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/movement/unit_can_hyperspace_now.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"

namespace velk
{
    namespace unit_move_planning_detail
    {
        bool is_wormhole_fixture(const unit& fixture);
    } // namespace unit_move_planning_detail

    simulation_query_status unit_move_can_move_query::get_status() const
    {
        using type = simulation_query_status_type;
        if (!can_move)
        {
            return type::unit_cannot_move;
        }
        if (is_other_gravity_well)
        {
            if (!has_hyperspace)
            {
                return type::unit_cannot_hyperspace_ever;
            }
            if (!may_hyperspace_now)
            {
                return type::unit_cannot_hyperspace_now;
            }
        }
        if (path_status == global_path_finder_status::no_path)
        {
            return type::unit_has_no_path_to_destination;
        }
        if (path_status == global_path_finder_status::no_path_due_to_gravity_well_unit_limit)
        {
            return type::unit_has_no_path_to_destination_due_to_gravity_well_unit_limit;
        }
        if (special_operation_status.has_value())
        {
            return *special_operation_status;
        }
        if (is_wormhole_research_unmet)
        {
            return type::wormhole_travel_research_prerequisites_not_met;
        }
        return type::ok;
    }

    global_path_finder_status unit_move::find_path_status(simulation& simulation, const velk::destination& destination,
                                                          bool do_threat_avoidance_pathing) const
    {
        const unit& mover = get_unit();
        return simulation.get_global_path_finder()
            .find_path_between_to_destination(&mover, &mover, destination, false, do_threat_avoidance_pathing, true,
                                              false)
            .status;
    }

    std::optional<simulation_query_status_type> unit_move::get_special_operation_move_status(
        simulation& simulation, const velk::destination& destination) const
    {
        const unit& mover = get_unit();
        const special_operation_unit_data* data = mover.get_special_operation_unit_data();
        if (data == nullptr || data->is_special_operation_over)
        {
            return std::nullopt;
        }
        const std::vector<special_operation_unit_kind_entry>& kinds =
            simulation.get_uniforms().special_operation_unit.special_operation_unit_kinds;
        if (data->get_kind_index().raw_value() >= kinds.size())
        {
            return std::nullopt;
        }
        const special_operation_unit_kind_definition& kind = kinds[data->get_kind_index().raw_value()].definition;
        if (kind.max_move_distance_from_owner_planet.has_value() && mover.get_owner_planet() != nullptr)
        {
            const global_path_finder_result path = simulation.get_global_path_finder().find_path_between_to_destination(
                &mover, mover.get_owner_planet(), destination, true, false, true, false);
            if (path.path.size() > *kind.max_move_distance_from_owner_planet + 1)
            {
                return simulation_query_status_type::special_operation_unit_cannot_move_too_far;
            }
        }
        if (kind.cannot_move_out_of_gravity_well &&
            get_destination_gravity_well_of(destination) != mover.get_current_gravity_well())
        {
            return simulation_query_status_type::special_operation_unit_cannot_move_out_of_gravity_well;
        }
        return std::nullopt;
    }

    unit_move_can_move_query unit_move::make_can_move_query(simulation& simulation,
                                                            const velk::destination& destination,
                                                            bool do_threat_avoidance_pathing) const
    {
        VELK_ASSERT(destination.has_value());
        const unit& mover = get_unit();
        unit_move_can_move_query query;
        if (!destination.has_value())
        {
            return query;
        }
        const unit_definition& definition = *mover.get_definition();
        query.can_move = definition.physics != nullptr && definition.physics->can_move_linear;
        query.is_other_gravity_well = get_destination_gravity_well_of(destination) != mover.get_current_gravity_well();
        query.has_hyperspace = definition.hyperspace != nullptr;
        query.may_hyperspace_now = can_unit_hyperspace_now(mover);
        const player* owner = mover.get_owner_player();
        if (unit_move_planning_detail::is_wormhole_fixture(*destination.target) && owner != nullptr &&
            owner->get_definition()->wormhole_research.has_value())
        {
            query.is_wormhole_research_unmet =
                !owner->research.get_research_prerequisites_status(*owner->get_definition()->wormhole_research).is_ok();
        }
        if (query.can_move && (!query.is_other_gravity_well || (query.has_hyperspace && query.may_hyperspace_now)))
        {
            query.path_status = find_path_status(simulation, destination, do_threat_avoidance_pathing);
        }
        if (query.path_status == global_path_finder_status::found)
        {
            query.special_operation_status = get_special_operation_move_status(simulation, destination);
        }
        return query;
    }
} // namespace velk
