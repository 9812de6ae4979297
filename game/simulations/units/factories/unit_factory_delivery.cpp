#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_array.h"
#include "engine/serialization/serialize_collections.h"
#include "engine/serialization/serialize_object.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "engine/utility/get_monotonic_nanoseconds.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/core/gravity_well_position.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/modifiers/modifier_values.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/factories/unit_factory_definition.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/rally_points/rally_point_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/spawning/unit_spawner.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace velk
{
    namespace
    {
        bool can_unit_factory_built_unit_move_linear(const unit& built)
        {
            const unit_physics_definition* const physics = built.get_definition()->physics.get();
            return physics != nullptr && physics->can_move_linear;
        }

        // How long the exit move may last: the time to cover the distance
        // from rest at the unit's current limits. A unit that cannot speed
        // up gives no finite time; its exit move then runs without a limit
        // rather than carrying a value no saved game could hold.
        std::optional<f32> get_unit_factory_exit_move_duration(const unit& built, f32 distance)
        {
            if (!built.has_physics_data())
            {
                return std::nullopt;
            }
            const unit_physics_move_limits& limits = built.get_physics_data().move_limits;
            const f32 seconds =
                get_unit_factory_exit_seconds(distance, limits.max_linear_speed, limits.max_linear_acceleration);
            if (!std::isfinite(seconds))
            {
                return std::nullopt;
            }
            return seconds;
        }

        unit_order make_unit_factory_move_order(const destination& target, unit_order_source_type source_type,
                                                u8 unit_ai_override, bool do_threat_avoidance_pathing,
                                                bool follow_target)
        {
            unit_order order;
            order.type = unit_order_type::move;
            order.source_type = source_type;
            order.unit_ai_override = unit_ai_override;
            order.allow_hyperspace = unit_ai_override != 0;
            order.follow_target = follow_target;
            order.do_threat_avoidance_pathing = do_threat_avoidance_pathing;
            order.destination = target.make_snapshot();
            return order;
        }

        // Where the units gathering at a rally point go: its destination
        // while it has a target, else the last place it was valid at.
        destination get_unit_factory_rally_destination(const unit& rally_point)
        {
            const rally_point_data& rally = *rally_point.get_rally_point_data();
            if (rally.get_destination().has_value())
            {
                return rally.get_destination();
            }
            return destination{rally.get_last_valid_position().gravity_well, rally.get_last_valid_position().offset};
        }

        bool is_unit_factory_formation_all_strikecraft(const formation& gathering)
        {
            return std::all_of(gathering.get_units().begin(), gathering.get_units().end(),
                               [](const unit* each) { return each->get_strikecraft_data() != nullptr; });
        }
    } // namespace

    unit* get_destination_fleet(const unit& built, const destination& target)
    {
        VELK_ASSERT(target.has_value());
        if (!target.has_value())
        {
            return nullptr;
        }
        // Only a fleet of the unit's own owner: another player's fleet would
        // be handed a unit it does not own.
        if (target.target->is_fleet())
        {
            return target.target->get_owner_player() == built.get_owner_player() ? target.target : nullptr;
        }
        unit* const fleet = target.target->get_owner_fleet();
        if (fleet != nullptr && fleet->get_owner_player() == built.get_owner_player())
        {
            return fleet;
        }
        return nullptr;
    }

    void unit_factory::deliver_built_unit(simulation& simulation, unit& built, const destination& target,
                                          unit* owner_fleet)
    {
        const unit_definition& definition = *built.get_definition();
        unit* const fleet_to_join = owner_fleet != nullptr && !built.is_fleet() && !built.is_special_operation_unit() &&
                                            definition.can_join_fleet
                                        ? owner_fleet
                                        : nullptr;
        if (player* const owner = built.get_owner_player())
        {
            owner->units.remove_unit_counts(definition, true);
        }
        if (unit_levels* const levels = built.get_levels())
        {
            const player* const factory_owner = _this_unit->get_owner_player();
            if (factory_owner != nullptr && levels->can_gain_experience())
            {
                levels->add_experience(simulation, add_experience_context::create_unit,
                                       factory_owner->units.get_starting_experience());
            }
        }
        const unit_factory_definition* const factory_def = _this_unit->get_definition()->unit_factory.get();
        const bool enters_from_hyperspace =
            factory_def != nullptr && factory_def->will_spawn_units_in_hyperspace && definition.hyperspace != nullptr;
        if (enters_from_hyperspace)
        {
            unit* well = _this_unit->is_gravity_well() ? _this_unit.get() : _this_unit->get_current_gravity_well();
            if (well == nullptr)
            {
                well = _this_unit->get_destination_gravity_well();
            }
            if (VELK_CHECK(well != nullptr))
            {
                // The unit jumps in along the line from the factory to the
                // well's centre.
                const double3 to_well = well->get_position() - _this_unit->get_position();
                const f64 distance = to_well.length();
                std::optional<float3> direction;
                if (distance > 1e-6)
                {
                    direction = double3{to_well.x / distance, to_well.y / distance, to_well.z / distance}.to_float3();
                }
                unit* const spawned[] = {&built};
                unit_spawner::spawn_units_in_hyperspace(
                    simulation, hyperspace_spawn_params{well, factory_def->spawn_units_in_hyperspace_delay_duration},
                    spawned, direction);
            }
        }
        else if (can_unit_factory_built_unit_move_linear(built) && factory_def != nullptr)
        {
            const transform build_point = factory_def->get_build_point(definition);
            const f32 distance = definition.spatial.radius + _this_unit->get_definition()->spatial.radius;
            const float3 exit_point = build_point.position + build_point.rotation.r2 * distance;
            destination exit{_this_unit.get(), galaxy_offset{galaxy_offset_space::unit, exit_point}};
            built.get_orders().clear_orders();
            simulation.get_units().get_formations().try_remove_unit_from_current_formation_any_thread(built);
            unit_order order =
                make_unit_factory_move_order(exit, unit_order_source_type::factory_launch, 0, false, false);
            order.allow_hyperspace = false;
            order.max_duration = get_unit_factory_exit_move_duration(built, distance);
            built.get_orders().add_order(order, add_unit_order_location::back);
        }
        if (fleet_to_join != nullptr)
        {
            destination fleet_target = target;
            bool do_threat_avoidance_pathing = false;
            if (!fleet_target.has_value())
            {
                fleet_target = destination{fleet_to_join, std::nullopt};
                do_threat_avoidance_pathing = fleet_to_join->get_fleet_data()->get_do_threat_avoidance_pathing();
            }
            order_built_unit_to_destination(simulation, built, fleet_target, do_threat_avoidance_pathing);
            fleet_to_join->get_fleet_data()->add_unit(built);
        }
        else if (target.has_value())
        {
            order_built_unit_to_destination(simulation, built, target, false);
            if (unit* const fleet = get_destination_fleet(built, target))
            {
                fleet->get_fleet_data()->add_unit(built);
            }
        }
        else if (definition.build == nullptr || !definition.build->auto_cast_instead_of_rally_when_built)
        {
            if (_rally_point != nullptr)
            {
                send_built_unit_to_rally_point(simulation, built);
                const destination rally_destination = get_unit_factory_rally_destination(*_rally_point);
                VELK_ASSERT(rally_destination.has_value());
                if (rally_destination.has_value())
                {
                    if (unit* const fleet = get_destination_fleet(built, rally_destination))
                    {
                        fleet->get_fleet_data()->add_unit(built);
                    }
                }
            }
        }
        simulation.get_event_listener().handle_unit_built(built);
    }

    void unit_factory::order_built_unit_to_destination(simulation& simulation, unit& built, const destination& target,
                                                       bool do_threat_avoidance_pathing)
    {
        VELK_ASSERT(target.has_value());
        if (!can_unit_factory_built_unit_move_linear(built))
        {
            VELK_LOG("WARNING: unit_factory created unit that cannot move linear : {}", built.to_string());
            return;
        }
        simulation.get_units().get_formations().try_remove_unit_from_current_formation_any_thread(built);
        built.get_orders().add_order(make_unit_factory_move_order(target, unit_order_source_type::factory_rally, 2,
                                                                  do_threat_avoidance_pathing, true),
                                     add_unit_order_location::back);
    }

    void unit_factory::send_built_unit_to_rally_point(simulation&, unit& built)
    {
        VELK_ASSERT(_rally_point != nullptr);
        if (_rally_point == nullptr)
        {
            return;
        }
        if (!can_unit_factory_built_unit_move_linear(built))
        {
            VELK_LOG("WARNING: unit_factory created unit that cannot move linear : {}", built.to_string());
            return;
        }
        if (built.get_definition()->formation == nullptr)
        {
            VELK_LOG("WARNING: unit_factory created unit that cannot be added to formation : {}", built.to_string());
            return;
        }
        formation* const gathering = _rally_point->get_formation_member().get_formation();
        VELK_ASSERT(gathering != nullptr);
        if (gathering == nullptr)
        {
            return;
        }
        gathering->add_unit(built);
        const destination rally_destination = get_unit_factory_rally_destination(*_rally_point);
        VELK_ASSERT(rally_destination.has_value());
        if (!rally_destination.has_value())
        {
            return;
        }
        float3 facing;
        if (const unit* const fleet = built.get_owner_fleet())
        {
            facing = fleet->get_transform().basis.r2;
        }
        else
        {
            const double3 to_rally = rally_destination.get_position() - _this_unit->get_position();
            const f64 distance = to_rally.length();
            facing = distance > 1e-6
                         ? double3{to_rally.x / distance, to_rally.y / distance, to_rally.z / distance}.to_float3()
                         : _this_unit->get_transform().basis.r2;
        }
        gathering->set_direction(is_unit_factory_formation_all_strikecraft(*gathering)
                                     ? formation_type::strikecraft_only
                                     : formation_type::ships_and_structures,
                                 facing, 1.f);
        // Every unit waiting at the rally point is sent again, so that the
        // gathering keeps its shape around the newcomer.
        for (unit* member : gathering->get_units())
        {
            if (!can_unit_factory_built_unit_move_linear(*member))
            {
                continue;
            }
            unit_order order =
                make_unit_factory_move_order(rally_destination, unit_order_source_type::factory_rally, 2, true, true);
            order.forward = facing;
            member->get_orders().add_order(order, add_unit_order_location::back);
        }
    }

    void unit_factory::set_rally_point(simulation& simulation, unit* rally_point, u32 reason)
    {
        set_own_rally_point(simulation, rally_point, reason);
        if (const planet_data* planet = _this_unit->get_planet_data())
        {
            for (unit* structure : planet->usable_unit_factory_structures_in_future)
            {
                if (unit_factory* factory = structure->get_unit_factory())
                {
                    factory->set_rally_point(simulation, rally_point, reason);
                }
            }
        }
    }

    void unit_factory::set_own_rally_point(simulation& simulation, unit* rally_point, u32 reason)
    {
        if (rally_point == _rally_point)
        {
            return;
        }
        unit* const previous = _rally_point;
        _rally_point = rally_point;
        if (rally_point != nullptr)
        {
            rally_point->get_rally_point_data()->add_linked_unit(*_this_unit.get());
            if (reason == unit_factory_rally_point_reason_player_command)
            {
                // Display only: the view shows the new rally lines from now.
                _this_unit->get_user_interface_data()._rally_lines_reveal_time = get_monotonic_nanoseconds();
            }
        }
        simulation.get_units().remove_rally_point_user(previous, *_this_unit.get());
    }

    void unit_factory::set_default_rally_point(simulation& simulation, u32 reason)
    {
        const unit_factory_definition* const factory_def = _this_unit->get_definition()->unit_factory.get();
        if (factory_def == nullptr)
        {
            return;
        }
        unit* const factory_unit = _this_unit.get();
        if (factory_def->default_rally_point_offset.has_value())
        {
            const gravity_well_position position = gravity_well_position::from_destination(destination{
                factory_unit, galaxy_offset{galaxy_offset_space::unit, *factory_def->default_rally_point_offset}});
            if (position.gravity_well == nullptr)
            {
                return;
            }
            if (unit* created = simulation.get_units().create_rally_point_formation(
                    factory_unit->get_owner_player(), destination{position.gravity_well, position.offset}))
            {
                set_rally_point(simulation, created, reason);
            }
            return;
        }
        const strikecraft_data* const strikecraft = factory_unit->get_strikecraft_data();
        const bool is_docked = strikecraft != nullptr && strikecraft->is_docked;
        if (!is_docked && (factory_unit->is_gravity_well() || factory_unit->get_current_gravity_well() != nullptr ||
                           factory_unit->get_destination_gravity_well() != nullptr))
        {
            if (unit* created = simulation.get_units().create_rally_point_formation(factory_unit->get_owner_player(),
                                                                                    destination{factory_unit, {}}))
            {
                set_rally_point(simulation, created, reason);
            }
        }
    }

    void get_idle_unit_factories(std::vector<unit*>& idle_factories, const unit* gravity_well, const player* owner)
    {
        VELK_ASSERT(idle_factories.empty());
        if (gravity_well == nullptr || owner == nullptr || gravity_well->get_gravity_well_data() == nullptr)
        {
            return;
        }
        gravity_well_data& well = *gravity_well->get_gravity_well_data();
        if (const unit* fixture = well.get_primary_fixture();
            fixture != nullptr && fixture->get_planet_data() != nullptr && fixture->get_owner_player() == owner &&
            fixture->get_unit_factory() != nullptr && fixture->get_unit_factory()->get_deliverables().empty())
        {
            for (unit* structure : fixture->get_planet_data()->usable_unit_factory_structures)
            {
                if (structure->get_operational_status(false) == 1)
                {
                    idle_factories.push_back(structure);
                }
            }
        }
        if (const gravity_well_player_data* data = well.get_player_data(owner->get_player_index()))
        {
            for (unit* each : data->get_alive_owned_detached_from_planet_unit_factories())
            {
                const unit_factory* const factory = each->get_unit_factory();
                if (each->get_operational_status(false) == 1 && factory->is_functional &&
                    factory->get_deliverables().empty())
                {
                    idle_factories.push_back(each);
                }
            }
        }
    }

    // ---- saved form ---------------------------------------------------------------------------------------------

    void serialize(serializer& s, unit_factory& factory)
    {
        serialize(s, "is_functional", factory.is_functional);
        serialize_raw_id(s, "next_deliverable_id", factory.next_deliverable_id);
        serialize_deliverables(s, "deliverables", factory._deliverables);
        for (const auto& [key, values] : {std::pair{"buff_modifier_values", &factory.buff_modifier_values},
                                          std::pair{"item_modifier_values", &factory.item_modifier_values}})
        {
            begin_object(s, key);
            begin_fixed_size_array(s, "values_array", values->size());
            for (unit_factory_modifier_value& pair : *values)
            {
                modifier_values value{pair.first, pair.second};
                serialize_element(s, value);
                pair = {value.additive, value.scalar};
            }
            end_array(s);
            end_object(s);
        }
        serialize_entity_ptr(s, "rally_point", factory._rally_point);
        unit_factory_deliverable_id assigned = factory._assigned_deliverable_id.value_or(unit_factory_deliverable_id());
        serialize_with_default(s, "assigned_deliverable_id", assigned, unit_factory_deliverable_id());
        factory._assigned_deliverable_id =
            assigned.has_value() ? std::optional<unit_factory_deliverable_id>(assigned) : std::nullopt;
        if (s.is_reading() && !check_unit_factory_after_read(s, factory))
        {
            // Nothing of a refused queue is kept: the reader error rejects the data.
            factory._deliverables.clear();
        }
    }

    bool check_unit_factory_after_read(serializer& s, unit_factory& factory)
    {
        std::set<u32> ids;
        for (const unit_factory_deliverable& each : factory._deliverables)
        {
            if (each._unit_definition == nullptr || each._unit_definition->build == nullptr)
            {
                s.get_reader().add_error("deliverable without a buildable unit definition");
                return false;
            }
            if (!each.id.has_value() || !ids.insert(each.id.raw_value()).second)
            {
                s.get_reader().add_error("duplicate deliverable id");
                return false;
            }
            if (!factory.next_deliverable_id.has_value() ||
                each.id.raw_value() >= factory.next_deliverable_id.raw_value())
            {
                s.get_reader().add_error("deliverable id not below next_deliverable_id");
                return false;
            }
        }
        return true;
    }

    u32 make_checksum_unit_factory(const unit_factory& factory)
    {
        u32 checksum = (factory.is_functional ? 1u : 0u) + factory.next_deliverable_id.raw_value();
        u32 position = 1;
        for (const unit_factory_deliverable& each : factory._deliverables)
        {
            const u32 term = make_checksum_unit_factory_deliverable(each);
            checksum += (term == 0 ? 1u : term) * position;
            ++position;
        }
        for (const unit_factory_modifier_values* values :
             {&factory.buff_modifier_values, &factory.item_modifier_values})
        {
            u32 pair_position = 1;
            for (const unit_factory_modifier_value& pair : *values)
            {
                const u32 term = make_checksum(modifier_values{pair.first, pair.second});
                checksum += (term == 0 ? 1u : term) * pair_position;
                ++pair_position;
            }
        }
        return checksum + checksum_entity_id(factory._rally_point) +
               factory._assigned_deliverable_id.value_or(unit_factory_deliverable_id()).raw_value();
    }
} // namespace velk
