#pragma once

#include "engine/math/float3.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/fleets/fleet_info.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/units/gravity_wells/gravity_well_last_detected_data.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/spatial/attackable_unit_grid.h"
#include "game/simulations/units/tags/unit_counts_by_tag.h"

#include <array>
#include <optional>
#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;
    class unit_definition;

    // The status a player sees of a well, most pressing first.
    enum class gravity_well_player_status : u32
    {
        enemy_units_detected_at_owned_planet = 0,
        enemy_units_detected_at_unowned_planet = 1,
        enemy_jump_inhibitor_blocking_units = 2,
        planet_bombed = 3,
        friendly_culture_being_established = 4,
        friendly_culture_being_lost = 5,
        enemy_culture_being_established = 6,
        enemy_culture_being_lost = 7,
        count = 8,
    };
    std::string_view to_string(gravity_well_player_status status);

    // A unit of the player that died in the well and may come back.
    struct gravity_well_dead_unit_data
    {
        const velk::unit_definition* unit_definition = nullptr;
        u32 id = 0;
        simulation_tick made_dead_tick;
        float3 gravity_well_offset;
        std::optional<f32> experience;
    };
    // "unit_definition" (index), "id", "made_dead_tick", "gravity_well_offset", "experience".
    void serialize(serializer& s, gravity_well_dead_unit_data& data);

    // One player's bookkeeping of one gravity well: the player's own units
    // there by role, the units there it may attack or that are friendly,
    // counts that drive notifications and AI, and its detection of the well.
    // Kept up to date as units enter, leave, change owner or head for the
    // well, so that nobody scans the well's units. A record without a player
    // (an empty slot) ignores every update.
    class gravity_well_player_data
    {
      public:
        gravity_well_player_data() = default;
        // Every list empty and every count zero.
        ~gravity_well_player_data();
        // The moved-from record is left empty (it takes this one's state).
        gravity_well_player_data(gravity_well_player_data&& other) noexcept { swap_state(other); }
        gravity_well_player_data& operator=(gravity_well_player_data&& other) noexcept
        {
            swap_state(other);
            return *this;
        }

        player* get_player() const { return _player; }
        void set_player(player* player) { _player = player; }

        bool is_existence_known = false;
        // Detection levels 0 to 2; the well is fully detected at 2.
        u32 best_detection_provided_by_this_player = 0;
        u32 best_detection_provided_by_allied_players = 0;
        bool is_fully_detected() const;
        simulation_tick last_detected_tick;
        // What the player saw when it last fully detected the well.
        gravity_well_last_detected_data last_detected_data;

        // A unit entered the well (or changed owner while in it).
        void add_unit(simulation& simulation, unit& gravity_well, unit& added, player* owner, bool is_built);
        void remove_unit(simulation& simulation, unit& gravity_well, unit& removed, player* owner, bool is_built);
        // A unit of the player started or stopped heading for the well.
        void add_incoming_unit(simulation& simulation, const unit& incoming);
        void remove_incoming_unit(simulation& simulation, const unit& incoming);
        // A playable player's first friendly unit came or its last went.
        void on_friendly_player_presence_changed(simulation& simulation, const player& changed, bool entered);
        // One more or one less source makes the well detected for the player.
        void update_provide_detection_ref_count(simulation& simulation, unit& gravity_well, bool add);
        // A dead unit of the player in the well that may be resurrected.
        void add_resurrectable_unit(simulation& simulation, unit& gravity_well, unit& dead_unit);
        // The status the player sees of the well, if any.
        std::optional<gravity_well_player_status> get_status(simulation& simulation, unit& gravity_well) const;
        // The culture status from the culture last shared with the player:
        // a dominant culture not yet established is being established while
        // its player adds culture this interval, else being lost.
        std::optional<gravity_well_player_status> get_culture_status(const simulation& simulation) const;
        // Stores a new status when it differs from the current one.
        void update_status(std::optional<gravity_well_player_status> status);

        const std::vector<unit*>& get_alive_owned_units() const { return _alive_owned_units; }
        bool has_any_alive_owned_units() const { return !_alive_owned_units.empty(); }
        const std::vector<unit*>& get_alive_owned_full_detection_provided_units() const
        {
            return _alive_owned_full_detection_provided_units;
        }
        const std::vector<unit*>& get_alive_owned_notification_providing_units() const
        {
            return _alive_owned_notification_providing_units;
        }
        const std::vector<unit*>& get_alive_owned_detached_from_planet_unit_factories() const
        {
            return _alive_owned_detached_from_planet_unit_factories;
        }
        const std::vector<unit*>& get_alive_owned_mission_roster_units() const
        {
            return _alive_owned_mission_roster_units;
        }
        const std::vector<unit*>& get_alive_owned_envoys() const { return _alive_owned_envoys; }
        const std::vector<unit*>& get_alive_owned_trade_ships() const { return _alive_owned_trade_ships; }
        const std::vector<unit*>& get_alive_owned_non_strikecraft() const { return _alive_owned_non_strikecraft; }
        const std::vector<unit*>& get_attackable_enemy_units() const { return _attackable_enemy_units; }
        const std::vector<unit*>& get_attackable_enemy_starbases() const { return _attackable_enemy_starbases; }
        const std::vector<unit*>& get_attackable_friendly_units() const { return _attackable_friendly_units; }
        // The two lists above laid over the plane, rebuilt by the well's
        // spatial update.
        attackable_unit_grid attackable_enemy_grid;
        attackable_unit_grid attackable_friendly_grid;
        const std::vector<unit*>& get_potential_ship_component_shops() const { return _potential_ship_component_shops; }
        const std::vector<unit*>& get_fleets() const { return _fleets; }
        const std::vector<unit*>& get_usable_phase_lane_stabilizers() const { return _usable_phase_lane_stabilizers; }
        const std::vector<unit*>& get_phase_resonance_synchronizers() const { return _phase_resonance_synchronizers; }
        u64 get_enemy_playable_player_with_attack_role_unit_count() const
        {
            return _enemy_playable_player_with_attack_role_unit_count;
        }
        i32 get_will_notify_enemy_player_unit_supply() const { return _will_notify_enemy_player_unit_supply; }
        const unit_counts_by_tag& get_unit_counts_by_tag() const { return _unit_counts_by_tag; }
        u64 get_unit_count_per_friendly_player(u16 index) const { return _unit_count_per_friendly_player.at(index); }
        u64 get_allied_player_count_with_units() const { return _allied_player_count_with_units; }
        i32 get_incoming_owned_attack_gravity_well_ship_supply_cost() const
        {
            return _incoming_owned_attack_gravity_well_ship_supply_cost;
        }
        u64 get_provide_detection_ref_count() const { return _provide_detection_ref_count; }
        const std::optional<gravity_well_player_status>& get_current_status() const { return _current_status; }
        const std::optional<gravity_well_player_status>& get_previous_status() const { return _previous_status; }
        const std::vector<gravity_well_dead_unit_data>& get_dead_unit_data() const { return _dead_unit_data; }
        // The supply of the finished friendly and enemy units here (the
        // fleet summaries' defensive supply).
        i64 get_friendly_supply() const { return _friendly_fleet_info.get_defensive_supply_cost(); }
        i64 get_enemy_supply() const { return _enemy_fleet_info.get_defensive_supply_cost(); }
        // Summaries of the finished attackable friendly and enemy units here.
        const fleet_info& get_friendly_fleet_info() const { return _friendly_fleet_info; }
        const fleet_info& get_enemy_fleet_info() const { return _enemy_fleet_info; }

        bool have_any_alive_owned_trade_ships_been_damaged = false;
        simulation_tick mission_roster_idle_start_tick;
        // Bumped whenever what a fully detecting player sees here changed.
        u64 detection_revision = 0;

        friend void serialize(serializer& s, gravity_well_player_data& data);
        friend u32 make_checksum(const gravity_well_player_data& data);

      private:
        // Empties every list and count (a read that is refused, teardown).
        friend class gravity_well_data;
        void forget_everything();
        void swap_state(gravity_well_player_data& other) noexcept;

        player* _player = nullptr;
        std::vector<unit*> _alive_owned_units;
        std::vector<unit*> _alive_owned_full_detection_provided_units;
        std::vector<unit*> _alive_owned_notification_providing_units;
        std::vector<unit*> _alive_owned_detached_from_planet_unit_factories;
        std::vector<unit*> _alive_owned_mission_roster_units;
        std::vector<unit*> _alive_owned_envoys;
        std::vector<unit*> _alive_owned_trade_ships;
        std::vector<unit*> _alive_owned_non_strikecraft;
        std::vector<unit*> _attackable_enemy_units;
        std::vector<unit*> _attackable_enemy_starbases;
        std::vector<unit*> _attackable_friendly_units;
        std::vector<unit*> _potential_ship_component_shops;
        std::vector<unit*> _fleets;
        std::vector<unit*> _usable_phase_lane_stabilizers;
        std::vector<unit*> _phase_resonance_synchronizers;
        fleet_info _friendly_fleet_info;
        fleet_info _enemy_fleet_info;
        u64 _enemy_playable_player_with_attack_role_unit_count = 0;
        i32 _will_notify_enemy_player_unit_supply = 0;
        unit_counts_by_tag _unit_counts_by_tag;
        std::array<u64, 10> _unit_count_per_friendly_player = {};
        u64 _allied_player_count_with_units = 0;
        i32 _incoming_owned_attack_gravity_well_ship_supply_cost = 0;
        u64 _provide_detection_ref_count = 0;
        std::optional<gravity_well_player_status> _current_status;
        std::optional<gravity_well_player_status> _previous_status;
        std::vector<gravity_well_dead_unit_data> _dead_unit_data;
    };

    // "player" (index), "is_existence_known", "detection_state", "last_detected_tick", "last_detected_data",
    // the unit lists,
    // the counts, "status_summary", "dead_unit_data", "mission_roster_idle_start_tick".
    void serialize(serializer& s, gravity_well_player_data& data);
    u32 make_checksum(const gravity_well_player_data& data);
} // namespace velk
