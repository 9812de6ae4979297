#include "engine/serialization/serialize.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/exotics/exotic_factory.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/simulation.h"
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
#include "game/simulations/units/loot/unit_loot_data.h"
#include "game/simulations/units/notifications/ship_notifications_state.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/phase_resonance/unit_phase_resonance_data.h"
#include "game/simulations/units/physics/unit_physics_data_manager.h"
#include "game/simulations/units/physics/unit_without_physics_data.h"
#include "game/simulations/units/rally_points/rally_point_data.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/torpedos/torpedo_data.h"
#include "game/simulations/units/trade/trade_port_data.h"
#include "game/simulations/units/trade/trade_ship_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_name_data.h"

#include <fmt/format.h>

#include <memory>

namespace velk
{
    namespace unit_serialization_detail
    {
        // An owned component: a presence flag under the key, then the
        // record's fields as an object. Reading an absent key frees the
        // record; a present one replaces it by a fresh record from make.
        template <typename T, typename Make>
        void serialize_owned_unit_component(serializer& s, std::string_view key, std::unique_ptr<T>& component,
                                            Make&& make)
        {
            if (s.is_reading())
            {
                bool is_present = false;
                s.get_reader().read_presence(key, is_present);
                if (!is_present)
                {
                    component.reset();
                    return;
                }
                component = make();
            }
            else
            {
                s.get_writer().write_presence(key, component != nullptr);
                if (component == nullptr)
                {
                    return;
                }
            }
            serialize_object(s, key, *component);
        }

        template <typename T>
        void serialize_owned_unit_component(serializer& s, std::string_view key, std::unique_ptr<T>& component)
        {
            serialize_owned_unit_component(s, key, component, [] { return std::make_unique<T>(); });
        }

        // The fields of an embedded component as an object under the key.
        template <typename T> void serialize_unit_component_object(serializer& s, std::string_view key, T& component)
        {
            begin_object(s, key);
            serialize(s, component);
            end_object(s);
        }
    } // namespace unit_serialization_detail

    void unit::serialize(serializer& s)
    {
        using unit_serialization_detail::serialize_owned_unit_component;
        using unit_serialization_detail::serialize_unit_component_object;
        simulation_serializer_params* const params = simulation_serializer_params::get(s);
        if (!VELK_CHECK(params != nullptr) || !VELK_CHECK(params->simulation != nullptr))
        {
            return;
        }
        const simulation& owner = *params->simulation;

        serialize_owned_unit_component(s, "gravity_well_data", _gravity_well_data);
        serialize_owned_unit_component(s, "gravity_well_fixture_data", _gravity_well_fixture_data);
        serialize_owned_unit_component(s, "phase_lane_data", _phase_lane_data);
        serialize_owned_unit_component(s, "rally_point_data", _rally_point_data);
        serialize_owned_unit_component(s, "structure_data", _structure_data,
                                       [] { return std::make_unique<structure_data>(false); });
        // The per-player records follow the players, which are read after
        // the units: they are made again once the state has been read.
        serialize_owned_unit_component(s, "planet_data", _planet_data, [&owner] {
            return std::make_unique<planet_data>(owner.get_players().get_player_count() + 10);
        });
        serialize_owned_unit_component(s, "asteroid_data", _asteroid_data);
        serialize_owned_unit_component(s, "levels", _levels);
        serialize_owned_unit_component(s, "name_data", _name_data);
        serialize_owned_unit_component(s, "antimatter", _antimatter);
        serialize_owned_unit_component(s, "unit_factory", _unit_factory,
                                       [] { return std::make_unique<velk::unit_factory>(false); });
        serialize_owned_unit_component(s, "exotic_factory", _exotic_factory,
                                       [] { return std::make_unique<velk::exotic_factory>(false); });
        serialize_owned_unit_component(s, "torpedo_data", _torpedo_data);
        serialize_owned_unit_component(s, "carrier_data", _carrier_data);
        serialize_owned_unit_component(s, "strikecraft_data", _strikecraft_data);
        serialize_owned_unit_component(s, "trade_port_data", _trade_port_data);
        serialize_owned_unit_component(s, "trade_ship_data", _trade_ship_data);
        serialize_owned_unit_component(s, "items", _items);
        serialize_owned_unit_component(s, "build_data", _build_data);
        serialize_owned_unit_component(s, "loot_data", _loot_data);
        serialize_owned_unit_component(s, "debris_data", _debris_data);
        serialize_owned_unit_component(s, "fleet_data", _fleet_data);
        serialize_owned_unit_component(s, "phase_resonance_data", _phase_resonance_data);
        serialize_owned_unit_component(s, "special_operation_unit_data", _special_operation_unit_data);

        serialize_entity_ptr(s, "current_gravity_well", _current_gravity_well);
        serialize_entity_ptr(s, "destination_gravity_well", _destination_gravity_well);
        serialize_entity_ptr(s, "current_phase_lane", _current_phase_lane);
        serialize_entity_ptr(s, "owner_player", _owner_player);
        serialize_entity_ptr(s, "original_owner_player", _original_owner_player);
        serialize_entity_ptr(s, "owner_planet", _owner_planet);
        serialize_entity_ptr(s, "owner_fleet", _owner_fleet);

        // The mission link is restored from the mission's side.
        begin_object(s, "player_mission_roster_member");
        end_object(s);

        begin_object(s, "physics_data_handle");
        std::optional<u32> index;
        if (s.is_writing() && _physics_data_handle.has_value())
        {
            index = _physics_data_handle.get_index().value();
        }
        serialize_optional(s, "index", index);
        if (s.is_reading() && index.has_value() && *index == unit_physics_data_handle::index_type::invalid_value)
        {
            // The sentinel names no record: an error, not a handle.
            s.get_reader().add_error("physics_data_handle: index out of range");
            index.reset();
        }
        if (s.is_reading())
        {
            // The data itself is found once the whole state has been read.
            _physics_data_handle = index.has_value()
                                       ? unit_physics_data_handle(unit_physics_data_handle::index_type(*index), nullptr)
                                       : unit_physics_data_handle();
        }
        end_object(s);
        serialize_owned_unit_component(s, "without_physics_data", _without_physics_data);
        if (s.is_reading())
        {
            // Transforms are read from one of the two; a unit of a
            // definition with physics has the handle.
            const bool has_physics = get_definition()->physics != nullptr;
            if (_physics_data_handle.has_value() == (_without_physics_data != nullptr) ||
                _physics_data_handle.has_value() != has_physics)
            {
                s.get_reader().add_error(
                    fmt::format("a unit has either physics data or a without-physics record, as its definition says. "
                                "key=physics_data_handle unit={} index={} has_without_physics_data={}",
                                get_id(), _physics_data_handle.get_index(), _without_physics_data != nullptr));
            }
        }

        serialize_unit_component_object(s, "orders", _orders);
        serialize_unit_component_object(s, "move", _move);
        serialize_unit_component_object(s, "spatial_data", _spatial_data);
        serialize_unit_component_object(s, "ai", _ai);
        serialize_unit_component_object(s, "modifiers", _modifiers);
        serialize_unit_component_object(s, "buffs", _buffs);
        serialize_unit_component_object(s, "permissions", _permissions);
        serialize_unit_component_object(s, "mutations", _mutations);
        serialize_unit_component_object(s, "abilities", _abilities);
        serialize_unit_component_object(s, "weapons", _weapons);
        serialize_unit_component_object(s, "formation_member", _formation_member);
        serialize_unit_component_object(s, "health", _health);
        serialize_unit_component_object(s, "pending_data_dependencies", _pending_data_dependencies);
        begin_object(s, "stages");
        serialize_raw_id(s, "current_stage_index", _current_stage_index);
        end_object(s);
        serialize_unit_component_object(s, "statistics", _statistics);
        velk::serialize(s, "random_skin_offset", _random_skin_offset);

        if (params->is_presentation_data_left_out)
        {
            return;
        }
        serialize_unit_component_object(s, "rendering_data", _rendering_data);
        serialize_owned_unit_component(s, "ship_notifications_state", _ship_notifications_state);
    }

    bool unit::try_resolve_physics_data(unit_physics_data_manager& manager)
    {
        if (!_physics_data_handle.has_value())
        {
            return true;
        }
        VELK_ASSERT(_physics_data_handle.try_get_ptr() == nullptr);
        unit_physics_data* const data = manager.find(_physics_data_handle.get_index().value());
        if (data == nullptr || data->get_unit() != nullptr)
        {
            return false;
        }
        _physics_data_handle = unit_physics_data_handle(_physics_data_handle.get_index(), data);
        data->set_unit(this);
        return true;
    }

    void unit::forget_loaded_links(simulation& simulation)
    {
        _current_gravity_well = nullptr;
        _destination_gravity_well = nullptr;
        _current_phase_lane = nullptr;
        _owner_player = nullptr;
        _original_owner_player = nullptr;
        _owner_planet = nullptr;
        _owner_fleet = nullptr;
        _physics_data_handle = {};
        if (_gravity_well_data != nullptr)
        {
            _gravity_well_data->forget_loaded_units();
        }
        if (_phase_lane_data != nullptr)
        {
            _phase_lane_data->forget_loaded_units();
        }
        _abilities.get_abilities().clear();
        _buffs = {};
        _move.forget_loaded_segments();
        // The components that check their links at teardown go now: what
        // they link to is discarded with them.
        _asteroid_data.reset();
        _structure_data.reset();
        _rally_point_data.reset();
        if (_trade_port_data != nullptr)
        {
            _trade_port_data->forget_loaded_ships();
        }
        _trade_port_data.reset();
        _unit_factory.reset();
        _fleet_data.reset();
        _loot_data.reset();
        _carrier_data.reset();
        _items.reset();
        if (_strikecraft_data != nullptr)
        {
            _strikecraft_data->clear_owner_carrier();
        }
        if (_phase_resonance_data != nullptr && _phase_resonance_data->is_active())
        {
            _phase_resonance_data->deactivate(simulation, *this);
        }
    }
} // namespace velk
