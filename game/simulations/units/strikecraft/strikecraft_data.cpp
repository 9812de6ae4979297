#include "game/simulations/units/strikecraft/strikecraft_data.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/utility/assert.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/permissions/unit_permissions.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/unit_gravity_wells_and_phase_lane.h"
#include "game/uniforms/game_uniforms.h"

namespace velk
{
    namespace
    {
        // Whether the carrier is busy leaving its well: turning to charge,
        // waiting for its formation or charging. A carrier on its way to the
        // jump position, or going nowhere, is not.
        bool strikecraft_is_carrier_preparing_to_jump(unit_move_segment_exit_gravity_well_status status)
        {
            switch (status)
            {
            case unit_move_segment_exit_gravity_well_status::rotate_to_charge:
            case unit_move_segment_exit_gravity_well_status::wait_for_formation_ready_to_jump:
            case unit_move_segment_exit_gravity_well_status::hyperspace_charge:
                return true;
            case unit_move_segment_exit_gravity_well_status::none:
            case unit_move_segment_exit_gravity_well_status::go_to_jump_position:
                return false;
            case unit_move_segment_exit_gravity_well_status::count:
                break;
            }
            VELK_CHECK(false);
            return false;
        }

        // The segment the carrier's move is stepping now; none when it is idle.
        const unit_move_segment* strikecraft_get_carrier_segment(const unit& carrier)
        {
            const unit_move_segments& segments = carrier.get_move().get_segments();
            return segments.empty() ? nullptr : &segments.first_segment();
        }

        bool strikecraft_can_carrier_launch_or_dock(const unit& carrier)
        {
            return carrier.get_permissions().get_has_permission(unit_permission_type_can_launch_or_dock_strikecraft) &&
                   carrier.get_operational_status(false) == 1;
        }

        f32 strikecraft_get_max_linear_speed(const unit& of)
        {
            const unit_physics_definition* physics = of.get_definition()->physics.get();
            return physics != nullptr ? physics->max_linear_speed : 0.f;
        }

        void strikecraft_give_order(simulation& simulation, unit& strikecraft, unit_order_type type,
                                    unit_order_source_type source_type)
        {
            unit_order order;
            order.type = type;
            order.source_type = source_type;
            strikecraft.get_orders().clear_orders(simulation, false);
            strikecraft.get_orders().add_order(order, add_unit_order_location::back);
        }
    } // namespace

    strikecraft_data::~strikecraft_data()
    {
        VELK_ASSERT(_owner_carrier == nullptr);
    }

    void strikecraft_data::assign_slot(unit& carrier, named_integral<u32> slot_index)
    {
        VELK_ASSERT(_owner_carrier == nullptr);
        VELK_ASSERT(!_slot_index.has_value());
        _owner_carrier = &carrier;
        owner_carrier_definition = carrier.get_definition();
        _slot_index = slot_index;
    }

    void strikecraft_data::set_is_docked(simulation& simulation, unit* gravity_well, bool docked)
    {
        unit& strikecraft = *this_unit.get();
        if (!docked)
        {
            VELK_ASSERT(can_launch());
            if (!VELK_CHECK(gravity_well != nullptr && gravity_well->is_gravity_well()))
            {
                return;
            }
            is_docked = false;
            change_unit_gravity_wells_and_phase_lane(
                simulation, strikecraft, unit_gravity_wells_and_phase_lane::make_in_gravity_well(gravity_well), false);
            return;
        }
        VELK_ASSERT(gravity_well == nullptr);
        is_docked = true;
        unit* const previous_gravity_well = strikecraft.get_current_gravity_well();
        change_unit_gravity_wells_and_phase_lane(simulation, strikecraft, {}, false);
        simulation.get_units().handle_unit_existence_lost(strikecraft, unit_existence_lost_reason::docked,
                                                          previous_gravity_well);
    }

    bool strikecraft_data::can_launch() const
    {
        if (!is_docked || _owner_carrier == nullptr)
        {
            return false;
        }
        const unit& carrier = *_owner_carrier;
        if (carrier.get_operational_status(false) != 1 || carrier.get_current_gravity_well() == nullptr ||
            !carrier.get_permissions().get_has_permission(unit_permission_type_can_launch_or_dock_strikecraft))
        {
            return false;
        }
        const unit_move_segment* segment = strikecraft_get_carrier_segment(carrier);
        return segment == nullptr || !strikecraft_is_carrier_preparing_to_jump(segment->exit_gravity_well_status);
    }

    void strikecraft_data::update(simulation& simulation)
    {
        unit& strikecraft = *this_unit.get();
        if (strikecraft.get_health().is_dead())
        {
            return;
        }
        if (detached_from_owner_carrier_tick.has_value())
        {
            const u64 elapsed_ticks =
                simulation.get_current_tick().raw_value() - detached_from_owner_carrier_tick.raw_value();
            const f64 elapsed_seconds = static_cast<f64>(elapsed_ticks * 10ull) * 0.001;
            if (elapsed_seconds >
                static_cast<f64>(simulation.get_uniforms().strikecraft.no_owner_carrier_self_destruct_duration))
            {
                strikecraft.get_health().try_make_dead(simulation, unit_death_context{});
            }
            return;
        }
        if (!is_docked)
        {
            update_auto_return(simulation);
            return;
        }
        if (should_auto_launch && can_launch())
        {
            should_auto_launch = false;
            strikecraft_give_order(simulation, strikecraft, unit_order_type::launch,
                                   unit_order_source_type::unit_ai_auto_launch);
        }
    }

    void strikecraft_data::update_auto_return(simulation& simulation)
    {
        unit& strikecraft = *this_unit.get();
        const std::vector<unit_order>& orders = strikecraft.get_orders().get_orders();
        if (!orders.empty() && orders.back().type == unit_order_type::dock)
        {
            return;
        }
        if (_owner_carrier == nullptr)
        {
            return;
        }
        const unit& carrier = *_owner_carrier;
        const unit_move_segment* segment = strikecraft_get_carrier_segment(carrier);
        if (segment == nullptr)
        {
            return;
        }
        f64 carrier_distance = 0.0;
        switch (segment->exit_gravity_well_status)
        {
        case unit_move_segment_exit_gravity_well_status::go_to_jump_position: {
            const destination& target = segment->get_calculated_destination();
            if (!target.has_value())
            {
                return;
            }
            carrier_distance = (target.get_position() - carrier.get_position()).length();
            break;
        }
        case unit_move_segment_exit_gravity_well_status::rotate_to_charge:
        case unit_move_segment_exit_gravity_well_status::wait_for_formation_ready_to_jump:
        case unit_move_segment_exit_gravity_well_status::hyperspace_charge:
            break;
        case unit_move_segment_exit_gravity_well_status::none:
            return;
        case unit_move_segment_exit_gravity_well_status::count:
            VELK_CHECK(false);
            return;
        }
        const f64 strikecraft_distance = (carrier.get_position() - strikecraft.get_position()).length() -
                                         static_cast<f64>(carrier.get_definition()->spatial.radius) -
                                         static_cast<f64>(strikecraft.get_definition()->spatial.radius);
        const f64 strikecraft_time =
            strikecraft_distance / static_cast<f64>(strikecraft_get_max_linear_speed(strikecraft));
        const f64 carrier_time = carrier_distance / static_cast<f64>(strikecraft_get_max_linear_speed(carrier));
        if (!(carrier_time > strikecraft_time) && strikecraft_can_carrier_launch_or_dock(carrier))
        {
            strikecraft_give_order(simulation, strikecraft, unit_order_type::dock,
                                   unit_order_source_type::unit_ai_auto_dock);
        }
    }

    void serialize(serializer& s, strikecraft_data& data)
    {
        serialize_entity_ptr(s, "owner_carrier", data._owner_carrier);
        serialize_definition_ptr(s, "owner_carrier_definition", data.owner_carrier_definition);
        serialize_with_default(s, "slot_index", data._slot_index, named_integral<u32>{});
        serialize(s, "is_docked", data.is_docked);
        serialize(s, "should_auto_launch", data.should_auto_launch);
        serialize_with_default(s, "detached_from_owner_carrier_tick", data.detached_from_owner_carrier_tick,
                               simulation_tick{});
        serialize_float3(s, "launch_destination_offset", data.launch_destination_offset);
    }
} // namespace velk
