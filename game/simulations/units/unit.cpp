#include "game/simulations/units/unit.h"

#include "engine/debugging/profile_zone.h"
#include "engine/math/math_functions.h"
#include "engine/random/random_stream.h"
#include "engine/utility/assert.h"
#include "game/simulations/exotics/exotic_factory.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/antimatter/unit_antimatter.h"
#include "game/simulations/units/antimatter/unit_antimatter_definition.h"
#include "game/simulations/units/asteroids/asteroid_data.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/debris/unit_debris_data.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_definition.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/loot/unit_loot_data.h"
#include "game/simulations/units/notifications/ship_notifications_state.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/phase_resonance/unit_phase_resonance_data.h"
#include "game/simulations/units/physics/unit_physics_data_manager.h"
#include "game/simulations/units/physics/unit_without_physics_data.h"
#include "game/simulations/units/rally_points/rally_point_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/torpedos/torpedo_data.h"
#include "game/simulations/units/trade/trade_port_data.h"
#include "game/simulations/units/trade/trade_ship_data.h"
#include "game/simulations/units/unit_component_teardown.h"
#include "game/simulations/units/unit_name_data.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    namespace unit_detail
    {
        // Degrees to radians, as unit creation converts the drawn angles.
        constexpr f32 degrees_to_radians = 0.017453294f;

        // A draw from the range when its ends differ, else its minimum
        // without a draw.
        f32 draw_from_range(random_stream& stream, const float_range& range)
        {
            return range.min_value < range.max_value ? stream.next_float(range.min_value, range.max_value)
                                                     : range.min_value;
        }

        std::unique_ptr<unit_build_data> make_build_data(const unit_build_params& params)
        {
            VELK_ASSERT(is_within_inclusive(0.f, 1.f, params.build_percentage));
            return std::make_unique<unit_build_data>(params);
        }

        bool is_large_ship(target_filter_unit_type type)
        {
            return type == target_filter_unit_type::capital_ship || type == target_filter_unit_type::titan ||
                   type == target_filter_unit_type::starbase;
        }
    } // namespace unit_detail

    unit::unit(const unit_definition& definition) : definition_entity(definition), _rendering_data(*this) {}

    unit::~unit()
    {
        VELK_ASSERT(_current_gravity_well == nullptr);
        VELK_ASSERT(_destination_gravity_well == nullptr);
        VELK_ASSERT(_current_phase_lane == nullptr);
        VELK_ASSERT(_owner_player == nullptr);
        VELK_ASSERT(_original_owner_player == nullptr);
        VELK_ASSERT(_owner_planet == nullptr);
        VELK_ASSERT(_owner_fleet == nullptr);
        VELK_ASSERT(!_physics_data_handle.has_value());

        // Components that other records link to check that they were
        // detached; one that was not stays allocated.
        delete_unit_component(_phase_lane_data);
        delete_unit_component(_asteroid_data);
        delete_unit_component(_structure_data);
        delete_unit_component(_rally_point_data);
        delete_unit_component(_trade_port_data);
        delete_unit_component(_unit_factory);
        delete_unit_component(_fleet_data);
        delete_unit_component(_loot_data);
        delete_unit_component(_carrier_data);
        delete_unit_component(_items);
    }

    std::string unit::to_string() const
    {
        return fmt::format("<unit({})[{}]>", get_definition()->get_name(), get_id().value());
    }

    void unit::set_simulation(simulation& owner)
    {
        VELK_ASSERT(_simulation == nullptr);
        _simulation = &owner;
    }

    void unit::create_internal_data(const create_unit_params& params, simulation& simulation)
    {
        const profile_zone zone("create_internal_data");
        const unit_definition* definition = get_definition();

        VELK_ASSERT(!_physics_data_handle.has_value());
        if (definition->physics != nullptr)
        {
            _physics_data_handle = simulation.get_unit_physics_data_manager().allocate(
                get_id().raw_value(), params.previous_transform, params.transform);
        }
        else
        {
            _without_physics_data = std::make_unique<unit_without_physics_data>();
            unit_tick_transforms& transforms = _without_physics_data->transforms;
            transforms.previous_basis = params.transform;
            transforms.basis = params.transform;
            transforms.previous_position_after_gravity_well_displacement = params.transform.position;
        }

        if (params.gravity_well_params.has_value())
        {
            if (VELK_CHECK(definition->gravity_well))
            {
                _gravity_well_data = std::make_unique<gravity_well_data>();
                _gravity_well_data->setup(*definition->gravity_well, *params.gravity_well_params,
                                          simulation.get_players(), simulation.get_uniforms());
            }
        }
        if (params.fixture_params.has_value())
        {
            if (VELK_CHECK(definition->gravity_well_fixture))
            {
                _gravity_well_fixture_data = std::make_unique<gravity_well_fixture_data>();
                random_stream& stream = simulation.get_random_stream();
                const gravity_well_fixture_definition& fixture = *definition->gravity_well_fixture;
                _gravity_well_fixture_data->axis_rotation_speed =
                    unit_detail::draw_from_range(stream, fixture.axis_rotation_speed) * unit_detail::degrees_to_radians;
                const float3 direction = stream.next_unit_float3();
                const f32 tilt =
                    unit_detail::draw_from_range(stream, fixture.axis_tilt_angle) * unit_detail::degrees_to_radians;
                const float3 forward = float3{direction.x, 0.f, direction.z}.get_normalized_or_x_axis();
                const float3x3 frame = float3x3::make_rotation_forward_up(forward, {0.f, 1.f, 0.f}) *
                                       float3x3::make_rotation_axis_angle(forward, tilt);
                _gravity_well_fixture_data->_rotation_axis = frame.r1;
            }
        }
        if (params.phase_lane_params.has_value())
        {
            if (VELK_CHECK(definition->phase_lane))
            {
                _phase_lane_data = std::make_unique<phase_lane_data>();
                _phase_lane_data->setup(*params.phase_lane_params, simulation.get_current_tick(),
                                        simulation.get_players());
            }
        }
        if (definition->rally_point != nullptr)
        {
            _rally_point_data = std::make_unique<rally_point_data>();
        }
        if (params.is_built_as_structure)
        {
            VELK_ASSERT(definition->structure != nullptr);
            VELK_ASSERT(definition->structure->can_be_structure());
            VELK_ASSERT(params.build_params.has_value());
            _structure_data = std::make_unique<structure_data>(false);
        }
        else if (definition->structure != nullptr)
        {
            _structure_data = std::make_unique<structure_data>(true);
        }
        if (definition->planet != nullptr && params.fixture_params.has_value() && params.fixture_params->is_planet)
        {
            _planet_data = std::make_unique<planet_data>(simulation.get_players().get_player_count() + 10);
        }
        if (definition->asteroid != nullptr)
        {
            _asteroid_data = std::make_unique<asteroid_data>();
        }
        if (definition->levels != nullptr)
        {
            _levels = std::make_unique<unit_levels>();
        }
        if (params.name.has_value())
        {
            _name_data = std::make_unique<unit_name_data>();
            _name_data->name = *params.name;
        }
        if (definition->antimatter != nullptr)
        {
            _antimatter = std::make_unique<unit_antimatter>();
        }
        if (definition->unit_factory != nullptr || _planet_data != nullptr)
        {
            // A factory works from the start unless it stands on a planet as a
            // real structure; the factories' own rule refines it.
            _unit_factory = std::make_unique<velk::unit_factory>(true);
        }
        if (definition->exotic_factory != nullptr)
        {
            _exotic_factory = std::make_unique<velk::exotic_factory>(true);
        }
        if (definition->torpedo != nullptr)
        {
            _torpedo_data = std::make_unique<torpedo_data>();
        }
        if (definition->carrier != nullptr)
        {
            _carrier_data = std::make_unique<carrier_data>();
        }
        if (definition->strikecraft != nullptr && params.owner_carrier != nullptr)
        {
            _strikecraft_data = std::make_unique<strikecraft_data>();
        }
        if (definition->trade_port != nullptr)
        {
            _trade_port_data = std::make_unique<trade_port_data>();
        }
        if (params.trade_ship_params.has_value() && params.trade_ship_params->owner_trade_port != nullptr)
        {
            _trade_ship_data = std::make_unique<trade_ship_data>(params.trade_ship_params->escort_type_index);
        }
        if (params.loot_params.has_value())
        {
            _loot_data = std::make_unique<unit_loot_data>(*params.loot_params);
        }
        if (params.debris_release_tick.has_value())
        {
            _debris_data = std::make_unique<unit_debris_data>();
            _debris_data->release_tick = params.debris_release_tick;
        }
        if (definition->fleet != nullptr)
        {
            _fleet_data = std::make_unique<fleet_data>();
            _fleet_data->setup_pip_groups(simulation.get_players());
        }
        if (definition->hyperspace != nullptr || definition->strikecraft != nullptr)
        {
            _phase_resonance_data = std::make_unique<unit_phase_resonance_data>();
        }
        if (definition->items != nullptr)
        {
            _items = std::make_unique<unit_items>();
        }
        if (params.build_params.has_value())
        {
            VELK_ASSERT(get_definition()->build != nullptr);
            _build_data = unit_detail::make_build_data(*params.build_params);
        }
        if (params.special_operation_unit_kind_index.has_value())
        {
            VELK_ASSERT(_special_operation_unit_data == nullptr);
            _special_operation_unit_data = std::make_unique<special_operation_unit_data>(
                params.special_operation_unit_kind_index, params.npc_player);
        }
        if (unit_detail::is_large_ship(definition->target_filter_unit_type))
        {
            _ship_notifications_state = std::make_unique<ship_notifications_state>();
        }
    }

    void unit::setup_this_unit()
    {
        const profile_zone zone("setup_this_unit");
        if (_gravity_well_data != nullptr)
        {
            _gravity_well_data->this_unit.set(this);
        }
        if (_phase_lane_data != nullptr)
        {
            _phase_lane_data->this_unit.set(this);
        }
        if (_rally_point_data != nullptr)
        {
            _rally_point_data->this_unit.set(this);
        }
        if (_gravity_well_fixture_data != nullptr)
        {
            _gravity_well_fixture_data->this_unit.set(this);
        }
        if (_planet_data != nullptr)
        {
            _planet_data->this_unit.set(this);
        }
        if (_levels != nullptr)
        {
            _levels->this_unit.set(this);
        }
        if (_name_data != nullptr)
        {
            _name_data->this_unit.set(this);
        }
        if (_antimatter != nullptr)
        {
            _antimatter->this_unit.set(this);
        }
        if (_unit_factory != nullptr)
        {
            _unit_factory->_this_unit.set(this);
        }
        if (_exotic_factory != nullptr)
        {
            _exotic_factory->this_unit.set(this);
            VELK_ASSERT(_exotic_factory->this_unit->get_definition()->exotic_factory != nullptr);
        }
        if (_asteroid_data != nullptr)
        {
            _asteroid_data->this_unit.set(this);
        }
        if (_structure_data != nullptr)
        {
            _structure_data->this_unit.set(this);
        }
        if (_torpedo_data != nullptr)
        {
            _torpedo_data->this_unit.set(this);
        }
        if (_carrier_data != nullptr)
        {
            _carrier_data->this_unit.set(this);
        }
        if (_strikecraft_data != nullptr)
        {
            _strikecraft_data->this_unit.set(this);
        }
        if (_trade_port_data != nullptr)
        {
            _trade_port_data->this_unit.set(this);
        }
        if (_trade_ship_data != nullptr)
        {
            _trade_ship_data->this_unit.set(this);
        }
        if (_items != nullptr)
        {
            _items->this_unit.set(this);
        }
        if (_build_data != nullptr)
        {
            _build_data->this_unit.set(this);
        }
        if (unit_physics_data* physics_data = _physics_data_handle.try_get_ptr())
        {
            physics_data->set_unit(this);
        }
        if (_loot_data != nullptr)
        {
            _loot_data->this_unit.set(this);
        }
        if (_fleet_data != nullptr)
        {
            _fleet_data->this_unit.set(this);
        }
        _health.this_unit.set(this);
        _pending_data_dependencies.this_unit.set(this);
        _orders.this_unit.set(this);
        _move.this_unit.set(this);
        _ai.this_unit.set(this);
        _abilities.this_unit.set(this);
        _formation_member.this_unit.set(this);
        _modifiers.this_unit.set(this);
    }

    bool unit::is_structure() const
    {
        return _structure_data != nullptr && !_structure_data->is_pseudo_structure();
    }

    bool unit::is_pseudo_structure() const
    {
        return _structure_data != nullptr && _structure_data->is_pseudo_structure();
    }

    bool unit::is_fully_unbuilt() const
    {
        return _build_data != nullptr && _build_data->is_fully_unbuilt();
    }

    void unit::set_current_gravity_well(simulation& simulation, unit* gravity_well)
    {
        if (gravity_well != nullptr)
        {
            VELK_ASSERT(_current_gravity_well == nullptr);
            simulation.get_units().remove_unattached_unit(this);
        }
        else
        {
            VELK_ASSERT(_current_gravity_well != nullptr);
        }
        _current_gravity_well = gravity_well;
        if (gravity_well != nullptr)
        {
            _spatial_data.is_valid = true;
        }
        // The buffs' trigger events, the modifiers, the weapon ranges and the
        // factory refs of the owner's fleets follow with their subsystems.
        _modifiers.update_modifier_values();
    }

    void unit::set_owner_planet(unit* planet)
    {
        VELK_ASSERT(planet->is_planet());
        VELK_ASSERT(_owner_planet == nullptr);
        _owner_planet = planet;
    }

    void unit::clear_owner_planet(unit* planet)
    {
        VELK_ASSERT(_owner_planet == planet);
        _owner_planet = nullptr;
    }

    unit_physics_data& unit::get_physics_data() const
    {
        VELK_ASSERT(_physics_data_handle.try_get_ptr() != nullptr);
        return *_physics_data_handle.try_get_ptr();
    }

    void unit::release_physics_data(simulation& simulation)
    {
        if (_physics_data_handle.has_value())
        {
            simulation.get_unit_physics_data_manager().release(_physics_data_handle);
        }
    }

    const galaxy_transform& unit::get_transform() const
    {
        return get_tick_transforms().basis;
    }

    const unit_tick_transforms& unit::get_tick_transforms() const
    {
        if (const unit_physics_data* physics_data = _physics_data_handle.try_get_ptr())
        {
            return physics_data->transforms;
        }
        return _without_physics_data->transforms;
    }

    unit_tick_transforms& unit::get_tick_transforms()
    {
        if (unit_physics_data* physics_data = _physics_data_handle.try_get_ptr())
        {
            return physics_data->transforms;
        }
        return _without_physics_data->transforms;
    }

    void unit::set_transform(const galaxy_transform& transform)
    {
        if (unit_physics_data* physics_data = _physics_data_handle.try_get_ptr())
        {
            physics_data->transforms.basis = transform;
            physics_data->transforms.previous_basis = transform;
            return;
        }
        unit_tick_transforms& transforms = _without_physics_data->transforms;
        transforms.previous_basis = transform;
        transforms.basis = transform;
        transforms.previous_position_after_gravity_well_displacement = transform.position;
        transforms.basis_velocity = {};
    }

    void unit::set_position(const double3& position)
    {
        if (unit_physics_data* physics_data = _physics_data_handle.try_get_ptr())
        {
            // The move segments (and the lock of a segment that holds the
            // physics goal) come with the unit movement.
            physics_data->transforms.basis.position = position;
            physics_data->transforms.previous_basis = physics_data->transforms.basis;
            return;
        }
        unit_tick_transforms& transforms = _without_physics_data->transforms;
        transforms.basis.position = position;
        transforms.previous_position_after_gravity_well_displacement = position;
        transforms.previous_basis.position = position;
    }

    unit_physics_state unit::get_physics_state() const
    {
        const unit_tick_transforms& transforms = get_tick_transforms();
        unit_physics_state state{transforms.basis.position, transforms.basis.basis, {}, {}};
        if (const unit_physics_data* physics_data = _physics_data_handle.try_get_ptr())
        {
            state.linear_velocity = physics_data->rigid_body.linear_velocity;
            state.angular_velocity = physics_data->rigid_body.angular_velocity;
        }
        else
        {
            state.linear_velocity = transforms.basis_velocity;
        }
        return state;
    }

    void unit::set_physics_state(const unit_physics_state& state)
    {
        unit_tick_transforms& transforms = get_tick_transforms();
        transforms.basis.position = state.position;
        transforms.basis.basis = state.orientation;
        if (unit_physics_data* physics_data = _physics_data_handle.try_get_ptr())
        {
            physics_data->rigid_body.linear_velocity = state.linear_velocity;
            physics_data->rigid_body.linear_speed = length(state.linear_velocity);
            physics_data->rigid_body.angular_velocity = state.angular_velocity;
            physics_data->rigid_body.angular_speed = length(state.angular_velocity);
        }
        else
        {
            transforms.basis_velocity = state.linear_velocity;
        }
    }

    void unit::update_asteroid_transforms(f32 step_seconds)
    {
        if (!VELK_CHECK(_without_physics_data != nullptr))
        {
            return;
        }
        unit_tick_transforms& transforms = _without_physics_data->transforms;
        transforms.previous_basis.position = transforms.basis.position;
        transforms.previous_position_after_gravity_well_displacement = transforms.basis.position;
        transforms.basis.position = transforms.basis.position + _without_physics_data->gravity_well_displacement;
        const double3 moved = transforms.basis.position - transforms.previous_basis.position;
        transforms.basis_velocity = step_seconds > 0.f ? moved.to_float3() / step_seconds : float3{};
        _without_physics_data->gravity_well_displacement = {};
        // Structures attached to an asteroid follow it once the asteroids
        // keep them.
    }

    void unit::refresh_modified_values(simulation&)
    {
        _modifiers.update_modifier_values();
    }

    bool unit::can_be_controlled_by(player_index player) const
    {
        return player.has_value() && _owner_player != nullptr && _owner_player->get_player_index() == player;
    }

    u32 unit::get_operational_status(bool) const
    {
        if (_health.is_dead())
        {
            return 0;
        }
        if (_build_data != nullptr && _build_data->get_build_percentage() < 1.f)
        {
            return 2;
        }
        return 1;
    }

    f32 unit::get_antimatter_restore_rate() const
    {
        const unit_antimatter_definition* antimatter = get_definition()->antimatter.get();
        return antimatter != nullptr ? std::max(antimatter->antimatter_restore_rate, 0.f) : 0.f;
    }

    bool unit::is_ship_component_shop_enabled() const
    {
        // Without a ship component shop part (none is read yet).
        return false;
    }

    bool unit::is_ruler_ship() const
    {
        // Neither ruler-ship prerequisites nor ruler-ship items are read yet.
        return false;
    }

    bool unit::will_notify_enemy_player_when_entering_gravity_well() const
    {
        switch (get_definition()->target_filter_unit_type)
        {
        case target_filter_unit_type::corvette:
        case target_filter_unit_type::frigate:
        case target_filter_unit_type::cruiser:
        case target_filter_unit_type::capital_ship:
        case target_filter_unit_type::titan:
        case target_filter_unit_type::starbase:
            // The definition's override and the special operation kinds'
            // rule come with their parts.
            return true;
        default:
            return false;
        }
    }
} // namespace velk
