#pragma once

#include "engine/utility/named_integral.h"
#include "game/simulations/abilities/unit_abilities.h"
#include "game/simulations/core/galaxy_transform.h"
#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/formations/unit_formation_member.h"
#include "game/simulations/players/missions/player_mission_roster_member.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/units/ai/unit_ai.h"
#include "game/simulations/units/buffs/unit_buffs.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/links/unit_links.h"
#include "game/simulations/units/modifiers/unit_modifiers.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/mutations/unit_mutations.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/permissions/unit_permissions.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_state.h"
#include "game/simulations/units/rendering/unit_rendering_data.h"
#include "game/simulations/units/sounds/unit_sound_data.h"
#include "game/simulations/units/spatial/unit_spatial_data.h"
#include "game/simulations/units/stats/unit_statistics.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/unit_pending_data_dependencies.h"
#include "game/simulations/units/user_interface/unit_user_interface_data.h"
#include "game/simulations/weapons/unit_weapons.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace velk
{
    class carrier_data;
    class exotic_factory;
    class fleet_data;
    class gravity_well_data;
    class phase_lane_data;
    class planet_data;
    class player;
    class rally_point_data;
    class simulation;
    class special_operation_unit_data;
    class strikecraft_data;
    class structure_data;
    class torpedo_data;
    class trade_port_data;
    class trade_ship_data;
    class unit_antimatter;
    class unit_build_data;
    class unit_factory;
    class unit_items;
    class unit_loot_data;
    class unit_phase_resonance_data;
    class unit_physics_data_manager;
    struct asteroid_data;
    struct create_unit_params;
    struct gravity_well_fixture_data;
    struct ship_notifications_state;
    struct unit_debris_data;
    struct unit_levels;
    struct unit_name_data;
    struct unit_without_physics_data;

    // Everything on the map is a unit: ships, structures, planets, stars and
    // other gravity wells, phase lanes, asteroids, debris, loot, torpedoes,
    // rally points and buff agents. Each optional part of its definition
    // makes the unit own one component record; a fixed set of components is
    // embedded in every unit. The units registry creates units in the
    // simulation's unit pool, stages them and commits them.
    class unit final : public definition_entity<unit_definition>
    {
      public:
        explicit unit(const unit_definition& definition);
        // Every link must have been cleared and the physics data released.
        ~unit() override;

        // "<unit(definition name)[id]>"; the id must have a value.
        std::string to_string() const override;

        // Reads or writes the unit's whole state (unit_serialization.cpp):
        // the owned components by presence, the links as ids (set after the
        // whole state was read), the physics data handle, the embedded
        // components, and the presentation data unless the serializer's
        // simulation params leave it out. Needs those params.
        void serialize(serializer& s) override;
        // The wrapping sum of the unit's parts, with one trace line per part
        // (unit_checksum.cpp).
        void make_checksum(u32& checksum, checksum_trace* trace) const override;

        // After a read: caches the physics data named by the handle; false
        // when the handle names no live record or another unit's.
        [[nodiscard]] bool try_resolve_physics_data(unit_physics_data_manager& manager);
        // After a refused read: lets go of every link and of the physics
        // handle without telling anyone, so that the half-read unit can be
        // destroyed.
        void forget_loaded_links(simulation& simulation);

        // The simulation the unit belongs to; none until the registry sets it,
        // once, right after the components are created.
        simulation* get_simulation() const { return _simulation; }
        void set_simulation(simulation& owner);

        // Creates the physics data (or the without-physics record) and every
        // optional component from the definition and the params. Once, before
        // setup_this_unit; the simulation's random stream must not be locked.
        void create_internal_data(const create_unit_params& params, simulation& simulation);
        // Points every component's back-reference at the unit.
        void setup_this_unit();

        // Kinds, from the components the unit owns.
        bool is_gravity_well() const { return _gravity_well_data != nullptr; }
        bool is_phase_lane() const { return _phase_lane_data != nullptr; }
        bool is_planet() const { return _planet_data != nullptr; }
        bool is_fleet() const { return _fleet_data != nullptr; }
        bool is_carrier() const { return _carrier_data != nullptr; }
        // Has structure data that is not a pseudo structure.
        bool is_structure() const;
        bool is_pseudo_structure() const;
        bool is_special_operation_unit() const { return _special_operation_unit_data != nullptr; }
        bool is_fully_unbuilt() const;

        // The owned components; none when the unit lacks the part.
        gravity_well_data* get_gravity_well_data() const { return _gravity_well_data.get(); }
        gravity_well_fixture_data* get_gravity_well_fixture_data() const { return _gravity_well_fixture_data.get(); }
        phase_lane_data* get_phase_lane_data() const { return _phase_lane_data.get(); }
        rally_point_data* get_rally_point_data() const { return _rally_point_data.get(); }
        structure_data* get_structure_data() const { return _structure_data.get(); }
        planet_data* get_planet_data() const { return _planet_data.get(); }
        asteroid_data* get_asteroid_data() const { return _asteroid_data.get(); }
        unit_levels* get_levels() const { return _levels.get(); }
        unit_name_data* get_name_data() const { return _name_data.get(); }
        unit_antimatter* get_antimatter() const { return _antimatter.get(); }
        velk::unit_factory* get_unit_factory() const { return _unit_factory.get(); }
        velk::exotic_factory* get_exotic_factory() const { return _exotic_factory.get(); }
        torpedo_data* get_torpedo_data() const { return _torpedo_data.get(); }
        carrier_data* get_carrier_data() const { return _carrier_data.get(); }
        strikecraft_data* get_strikecraft_data() const { return _strikecraft_data.get(); }
        trade_port_data* get_trade_port_data() const { return _trade_port_data.get(); }
        trade_ship_data* get_trade_ship_data() const { return _trade_ship_data.get(); }
        unit_items* get_items() const { return _items.get(); }
        unit_build_data* get_build_data() const { return _build_data.get(); }
        unit_loot_data* get_loot_data() const { return _loot_data.get(); }
        unit_debris_data* get_debris_data() const { return _debris_data.get(); }
        fleet_data* get_fleet_data() const { return _fleet_data.get(); }
        unit_phase_resonance_data* get_phase_resonance_data() const { return _phase_resonance_data.get(); }
        special_operation_unit_data* get_special_operation_unit_data() const
        {
            return _special_operation_unit_data.get();
        }
        ship_notifications_state* get_ship_notifications_state() const { return _ship_notifications_state.get(); }

        // The gravity well the unit is in, or none. Entering one needs the
        // unit to be in none and takes it out of the units spawned in
        // hyperspace; leaving needs it to be in one. Only the code that moves
        // units between wells and lanes calls it.
        unit* get_current_gravity_well() const { return _current_gravity_well; }
        void set_current_gravity_well(simulation& simulation, unit* gravity_well);
        unit* get_destination_gravity_well() const { return _destination_gravity_well; }
        void set_destination_gravity_well(unit* gravity_well) { _destination_gravity_well = gravity_well; }
        unit* get_current_phase_lane() const { return _current_phase_lane; }
        void set_current_phase_lane(unit* phase_lane) { _current_phase_lane = phase_lane; }

        player* get_owner_player() const { return _owner_player; }
        void set_owner_player(player* owner) { _owner_player = owner; }

        // Whether the player may command the unit: it must own it (allies,
        // teammates and NPC owners give no right); none never may.
        bool can_be_controlled_by(player_index player) const;
        player* get_original_owner_player() const { return _original_owner_player; }
        void set_original_owner_player(player* owner) { _original_owner_player = owner; }

        // The planet a structure belongs to; set and cleared in pairs.
        unit* get_owner_planet() const { return _owner_planet; }
        void set_owner_planet(unit* planet);
        void clear_owner_planet(unit* planet);

        unit* get_owner_fleet() const { return _owner_fleet; }
        void set_owner_fleet(unit* fleet) { _owner_fleet = fleet; }

        // The unit's physics data; it must have some.
        unit_physics_data& get_physics_data() const;
        bool has_physics_data() const { return _physics_data_handle.has_value(); }
        const unit_physics_data_handle& get_physics_data_handle() const { return _physics_data_handle; }
        // Gives the physics data back to the simulation's pool (the unit is
        // released).
        void release_physics_data(simulation& simulation);
        // The record of a unit without physics data; none with physics data.
        unit_without_physics_data* get_without_physics_data() const { return _without_physics_data.get(); }

        // The current transform and its position.
        const galaxy_transform& get_transform() const;
        double3 get_position() const { return get_transform().position; }

        // Where the unit was at the previous tick and is at the current one:
        // from the physics data, or else from the without-physics record.
        const unit_tick_transforms& get_tick_transforms() const;
        unit_tick_transforms& get_tick_transforms();

        // Without physics data the previous and the current transform take
        // the new one, the kept position its position and the velocity is
        // cleared; with physics data the current transform takes it and the
        // previous one is made equal to it.
        void set_transform(const galaxy_transform& transform);
        // Moves the unit to the position, the previous transform with it.
        void set_position(const double3& position);

        unit_physics_state get_physics_state() const;
        void set_physics_state(const unit_physics_state& state);

        // The per-tick step of a unit without physics data: the accumulated
        // gravity-well displacement is applied and the velocity recomputed
        // over the step time.
        void update_asteroid_transforms(f32 step_seconds);

        // After the owner's modifiers changed.
        void refresh_modified_values(simulation& simulation);

        // 0 not operational (dead), 1 operational, 2 still being built.
        u32 get_operational_status(bool ignore_crippled) const;
        // Antimatter restored per second: the definition's rate, at least 0.
        f32 get_antimatter_restore_rate() const;

        bool is_ship_component_shop_enabled() const;
        bool is_ruler_ship() const;
        bool will_notify_enemy_player_when_entering_gravity_well() const;

        const unit_links& get_links() const { return _links; }
        unit_links& get_links() { return _links; }

        // The embedded components.
        unit_orders& get_orders() { return _orders; }
        const unit_orders& get_orders() const { return _orders; }
        unit_move& get_move() { return _move; }
        const unit_move& get_move() const { return _move; }
        unit_spatial_data& get_spatial_data() { return _spatial_data; }
        unit_ai& get_ai() { return _ai; }
        const unit_ai& get_ai() const { return _ai; }
        unit_modifiers& get_modifiers() { return _modifiers; }
        unit_buffs& get_buffs() { return _buffs; }
        const unit_buffs& get_buffs() const { return _buffs; }
        unit_permissions& get_permissions() { return _permissions; }
        const unit_permissions& get_permissions() const { return _permissions; }
        unit_mutations& get_mutations() { return _mutations; }
        const unit_mutations& get_mutations() const { return _mutations; }
        unit_abilities& get_abilities() { return _abilities; }
        const unit_abilities& get_abilities() const { return _abilities; }
        const unit_weapons& get_weapons() const { return _weapons; }
        unit_weapons& get_weapons() { return _weapons; }
        unit_formation_member& get_formation_member() { return _formation_member; }
        const unit_formation_member& get_formation_member() const { return _formation_member; }
        unit_health& get_health() { return _health; }
        const unit_health& get_health() const { return _health; }
        player_mission_roster_member& get_mission_roster_member() { return _mission_roster_member; }

        // The stage the unit is in; none until it is committed.
        named_integral<u8> get_current_stage_index() const { return _current_stage_index; }
        void set_current_stage_index(named_integral<u8> index) { _current_stage_index = index; }

        unit_statistics& get_statistics() { return _statistics; }
        u8 get_random_skin_offset() const { return _random_skin_offset; }
        void set_random_skin_offset(u8 offset) { _random_skin_offset = offset; }

        const unit_rendering_data& get_rendering_data() const { return _rendering_data; }
        unit_rendering_data& get_rendering_data() { return _rendering_data; }
        unit_user_interface_data& get_user_interface_data() { return _user_interface_data; }
        unit_sound_data& get_sound_data() { return _sound_data; }

        // The optional value a torpedo keeps from its launch params.
        std::optional<f32> get_torpedo_value() const { return _torpedo_value; }
        void set_torpedo_value(f32 value) { _torpedo_value = value; }

        std::mutex& get_mutex() { return _mutex; }

      private:
        simulation* _simulation = nullptr;

        std::unique_ptr<gravity_well_data> _gravity_well_data;
        std::unique_ptr<gravity_well_fixture_data> _gravity_well_fixture_data;
        std::unique_ptr<phase_lane_data> _phase_lane_data;
        std::unique_ptr<rally_point_data> _rally_point_data;
        std::unique_ptr<structure_data> _structure_data;
        std::unique_ptr<planet_data> _planet_data;
        std::unique_ptr<asteroid_data> _asteroid_data;
        std::unique_ptr<unit_levels> _levels;
        std::unique_ptr<unit_name_data> _name_data;
        std::unique_ptr<unit_antimatter> _antimatter;
        std::unique_ptr<velk::unit_factory> _unit_factory;
        std::unique_ptr<velk::exotic_factory> _exotic_factory;
        std::unique_ptr<torpedo_data> _torpedo_data;
        std::unique_ptr<carrier_data> _carrier_data;
        std::unique_ptr<strikecraft_data> _strikecraft_data;
        std::unique_ptr<trade_port_data> _trade_port_data;
        std::unique_ptr<trade_ship_data> _trade_ship_data;
        std::unique_ptr<unit_items> _items;
        std::unique_ptr<unit_build_data> _build_data;
        std::unique_ptr<unit_loot_data> _loot_data;
        std::unique_ptr<unit_debris_data> _debris_data;
        std::unique_ptr<fleet_data> _fleet_data;
        std::unique_ptr<unit_phase_resonance_data> _phase_resonance_data;
        std::unique_ptr<special_operation_unit_data> _special_operation_unit_data;

        unit* _current_gravity_well = nullptr;
        unit* _destination_gravity_well = nullptr;
        unit* _current_phase_lane = nullptr;
        player* _owner_player = nullptr;
        player* _original_owner_player = nullptr;
        unit* _owner_planet = nullptr;
        unit* _owner_fleet = nullptr;
        player_mission_roster_member _mission_roster_member;

        unit_physics_data_handle _physics_data_handle;
        std::unique_ptr<unit_without_physics_data> _without_physics_data;
        unit_links _links;

        unit_orders _orders;
        unit_move _move;
        unit_spatial_data _spatial_data;
        unit_ai _ai;
        unit_modifiers _modifiers;
        unit_buffs _buffs;
        unit_permissions _permissions;
        unit_mutations _mutations;
        unit_abilities _abilities;
        unit_weapons _weapons;
        unit_formation_member _formation_member;
        unit_health _health;
        unit_pending_data_dependencies _pending_data_dependencies;
        named_integral<u8> _current_stage_index;
        unit_statistics _statistics;
        u8 _random_skin_offset = 0;
        unit_rendering_data _rendering_data;

        std::unique_ptr<ship_notifications_state> _ship_notifications_state;
        unit_user_interface_data _user_interface_data;
        unit_sound_data _sound_data;
        std::mutex _mutex;
        std::optional<f32> _torpedo_value;
    };
} // namespace velk
