#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/exotics/exotic_factory.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/antimatter/unit_antimatter.h"
#include "game/simulations/units/asteroids/asteroid_data.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/debris/unit_debris_data.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_data.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/phase_resonance/unit_phase_resonance_data.h"
#include "game/simulations/units/physics/unit_without_physics_data.h"
#include "game/simulations/units/rally_points/rally_point_data.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/torpedos/torpedo_data.h"
#include "game/simulations/units/trade/trade_port_data.h"
#include "game/simulations/units/trade/trade_ship_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

#include <string_view>

namespace velk
{
    namespace unit_checksum_detail
    {
        // Adds one part and writes its trace line "{name}:{value}".
        class unit_checksum_builder
        {
          public:
            unit_checksum_builder(u32& checksum, checksum_trace* trace) : _checksum(checksum), _trace(trace) {}

            void add(std::string_view name, u32 value)
            {
                _checksum += value;
                if (_trace != nullptr)
                {
                    _trace->write_line(fmt::format("{}:{}", name, value));
                }
            }

            // A part whose own checksum function writes its line.
            void add_traced_by_part(u32 value) { _checksum += value; }

            checksum_trace* get_trace() const { return _trace; }

          private:
            u32& _checksum;
            checksum_trace* _trace;
        };

        // The parts of a component the unit may lack: nothing without it.
        template <typename T, typename Value>
        void add_component(unit_checksum_builder& builder, std::string_view name, const T* component, Value&& value)
        {
            if (component != nullptr)
            {
                builder.add(name, value(*component));
            }
        }
    } // namespace unit_checksum_detail

    void unit::make_checksum(u32& checksum, checksum_trace* trace) const
    {
        using unit_checksum_detail::add_component;
        checksum = 0;
        unit_checksum_detail::unit_checksum_builder builder(checksum, trace);
        const auto own = [](const auto& component) { return velk::make_checksum(component); };

        add_component(builder, "unit.gravity_well_data", _gravity_well_data.get(), own);
        add_component(builder, "unit.gravity_well_fixture_data", _gravity_well_fixture_data.get(), own);
        add_component(builder, "unit.phase_lane_data", _phase_lane_data.get(), own);
        add_component(builder, "unit.rally_point_data", _rally_point_data.get(), own);
        add_component(builder, "unit.structure_data", _structure_data.get(), [](const structure_data& data) {
            u32 value = checksum_bool(data.is_pseudo_structure()) + checksum_entity_id(data.get_owner_planet()) +
                        checksum_entity_id(data.get_attached_asteroid());
            if (data.plate_position.has_value())
            {
                value += fletcher32_of(data.plate_position->offset) + fletcher32_of(data.plate_position->spin);
            }
            if (data.player_ai_build_structure_data.has_value())
            {
                value += static_cast<u32>(data.player_ai_build_structure_data->priority) +
                         checksum_bool(data.player_ai_build_structure_data->can_scuttle_other_structures);
            }
            return value;
        });
        add_component(builder, "unit.planet_data", _planet_data.get(), own);
        add_component(builder, "unit.asteroid_data", _asteroid_data.get(), own);
        add_component(builder, "unit.levels", _levels.get(), own);
        // A name is not part of the simulation's state.
        add_component(builder, "unit.name_data", _name_data.get(), [](const auto&) { return 0u; });
        add_component(builder, "unit.antimatter", _antimatter.get(), own);
        add_component(builder, "unit.unit_factory", _unit_factory.get(), own);
        // The modifier values come with the exotic factories.
        add_component(builder, "unit.exotic_factory", _exotic_factory.get(),
                      [](const velk::exotic_factory& factory) { return checksum_bool(factory.is_functional()); });
        // The trace name is spelled as peers running other builds spell it.
        add_component(builder, "unit.torpepdo_data", _torpedo_data.get(), [](const torpedo_data& data) {
            const u32 target =
                data.get_target_destination().has_value() ? velk::make_checksum(*data.get_target_destination()) : 0u;
            return target + fletcher32_of(data.enable_steering_time_offset) + checksum_bool(data.can_retarget);
        });
        if (_carrier_data != nullptr)
        {
            builder.add_traced_by_part(velk::make_checksum(*_carrier_data, trace));
        }
        add_component(builder, "unit.strikecraft_data", _strikecraft_data.get(), [](const strikecraft_data& data) {
            return checksum_entity_id(data.get_owner_carrier()) +
                   (data.owner_carrier_definition != nullptr ? checksum_text(data.owner_carrier_definition->get_name())
                                                             : 0u) +
                   fletcher32_of(data.launch_destination_offset) + checksum_bool(data.should_auto_launch) +
                   checksum_bool(data.is_docked) + data.detached_from_owner_carrier_tick.raw_value() +
                   data.get_slot_index().raw_value();
        });
        if (_trade_port_data != nullptr)
        {
            builder.add_traced_by_part(velk::make_checksum(*_trade_port_data, trace));
        }
        add_component(builder, "unit.trade_ship_data", _trade_ship_data.get(), own);
        if (_items != nullptr)
        {
            builder.add_traced_by_part(velk::make_checksum(*_items, trace));
        }
        add_component(builder, "unit.build_data", _build_data.get(), own);
        add_component(builder, "unit.loot_data", _loot_data.get(), own);
        add_component(builder, "unit.debris_data", _debris_data.get(),
                      [](const unit_debris_data& data) { return data.release_tick.raw_value(); });
        add_component(builder, "unit.fleet_data", _fleet_data.get(), own);
        add_component(builder, "unit.phase_resonance_data", _phase_resonance_data.get(), own);
        add_component(builder, "unit.special_operation_unit_data", _special_operation_unit_data.get(),
                      [](const special_operation_unit_data& data) {
                          return checksum_bool(data.is_special_operation_over) + data.idle_start_tick.raw_value() +
                                 static_cast<u32>(data.get_kind_index().raw_value()) +
                                 checksum_entity_id(data.get_npc_player());
                      });

        builder.add("unit.current_gravity_well", checksum_entity_id(_current_gravity_well));
        builder.add("unit.destination_gravity_well", checksum_entity_id(_destination_gravity_well));
        builder.add("unit.current_phase_lane", checksum_entity_id(_current_phase_lane));
        builder.add("unit.owner_player", checksum_entity_id(_owner_player));
        builder.add("unit.original_owner_player", checksum_entity_id(_original_owner_player));
        builder.add("unit.owner_planet", checksum_entity_id(_owner_planet));
        builder.add("unit.owner_fleet", checksum_entity_id(_owner_fleet));
        // Missions come with the players; until then no unit serves one.
        builder.add("unit.player_mission_roster_member", 0);
        const u32 physics_index =
            _physics_data_handle.has_value() ? _physics_data_handle.get_index().value() : 0xFFFFFFFFu;
        builder.add("unit.physics",
                    physics_index +
                        (_without_physics_data != nullptr ? velk::make_checksum(*_without_physics_data) : 0u));
        builder.add("unit.spatial_data", checksum_bool(_spatial_data.is_valid) + velk::make_checksum(_spatial_data));
        u32 links = 0;
        for (const auto& [linked, count] : _links.units)
        {
            links += count + checksum_entity_id(linked);
        }
        for (const auto& [linked, count] : _links.players)
        {
            links += count + checksum_entity_id(linked);
        }
        builder.add("unit.links", links);
        builder.add("unit.orders", velk::make_checksum(_orders));
        builder.add("unit.move", velk::make_checksum(_move));
        builder.add("unit.ai", velk::make_checksum(_ai));
        // The fifty modifier values come with the unit components.
        builder.add("unit.modifiers", 0);
        builder.add("unit.buffs", velk::make_checksum(_buffs));
        builder.add("unit.permissions", velk::make_checksum(_permissions));
        builder.add("unit.mutations", velk::make_checksum(_mutations));
        builder.add("unit.abilities", velk::make_checksum(_abilities));
        builder.add("unit.weapons", velk::make_checksum(_weapons));
        builder.add("unit.formation_member", velk::make_checksum(_formation_member));
        builder.add("unit.health", velk::make_checksum(_health));
        // No data dependency is tracked yet.
        builder.add("unit.pending_data_dependencies", 0);
        builder.add("unit.stages", _current_stage_index.raw_value());
        builder.add("unit.statistics", _statistics.kills);
        builder.add("unit.random_skin_offset", _random_skin_offset);
    }
} // namespace velk
