#pragma once

#include "engine/math/circle_cluster.h"
#include "engine/math/float2.h"
#include "engine/math/float3.h"
#include "engine/utility/float_range.h"
#include "engine/utility/named_integral.h"
#include "game/game_client/rendering/gravity_well_props.h"
#include "game/simulations/core/double3.h"
#include "game/simulations/core/gravity_well_position.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/units/gravity_wells/future_orbit_mock_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_culture_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_jump_node.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/gravity_wells/pip_group.h"
#include "game/simulations/units/phase_lanes/phase_lane_type.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace velk
{
    class game_uniforms;
    class player;
    class random_stream;
    class serializer;
    class simulation;
    class simulation_players;
    struct gravity_well_definition;
    struct gravity_well_params;
    class unit_definition;

    // One of a well's two move areas: the circles it was made with and
    // those in use after the well's radius modifier.
    struct gravity_well_move_area_data
    {
        circle_cluster initial_sockets;
        circle_cluster current_sockets;
        // The contour of the current circles in the well's plane, drawn by
        // the renderer; neither saved nor checksummed.
        std::vector<float2> outline;
    };
    // "initial_sockets" and "current_sockets".
    void serialize(serializer& s, gravity_well_move_area_data& data);

    // The last total of the primary planet's gravity-well radius modifier.
    struct gravity_well_radius_modifier_values
    {
        f32 additive = 0.f;
        f32 scalar = 0.f;
        friend bool operator==(const gravity_well_radius_modifier_values&,
                               const gravity_well_radius_modifier_values&) = default;
    };

    // The units of the well that take part in collisions, and those of them
    // that are dead.
    struct gravity_well_spatial_data
    {
        std::vector<unit*> _spatial_units;
        std::vector<unit*> dead_units;
    };

    // A circle of a move area placed in the galaxy.
    struct gravity_well_move_area_sphere
    {
        double3 center;
        f32 radius = 0.f;
    };

    // What a position means in a well: inside its outer move area, far
    // enough from the planet to build, free of other units.
    struct position_in_move_area_query
    {
        double3 position;
        bool is_in_move_area = false;
        bool has_distance_check = false;
        bool is_within_structure_build_distance = false;
        unit* blocking_unit = nullptr;

        // Outside the move area first, then the build distance when it was
        // checked, then a blocking unit.
        simulation_query_status get_status() const;
    };

    // The component of a gravity well: the units inside it by role, the
    // phase lanes that end in it, one record per player, its culture, its
    // orbit around a parent well and its two move areas. Every change of a
    // unit's well goes through add_unit and remove_unit.
    class gravity_well_data
    {
      public:
        static constexpr std::size_t move_area_count = 2;

        gravity_well_data() = default;
        // Every list must be empty.
        ~gravity_well_data();
        gravity_well_data(const gravity_well_data&) = delete;
        gravity_well_data& operator=(const gravity_well_data&) = delete;

        // Once, right after the unit is made: the per-player records, the
        // move areas and the orbit direction.
        void setup(const gravity_well_definition& definition, const gravity_well_params& params,
                   const simulation_players& players, const game_uniforms& uniforms);

        // A unit (not a lane, not a rally point) enters or leaves the well.
        void add_unit(simulation& simulation, unit& added);
        void remove_unit(simulation& simulation, unit& removed);
        // A finished stabilizer or jump inhibitor counts for the well.
        void add_to_built_lists(simulation& simulation, unit& added);
        void remove_from_built_lists(simulation& simulation, unit& removed);
        // Every player's record hears of the unit under the owner.
        void add_unit_to_player_data(simulation& simulation, unit& added, player* owner, bool is_built);
        void remove_unit_from_player_data(simulation& simulation, unit& removed, player* owner, bool is_built);

        // Lanes are attached when their creation is committed; a duplicate
        // or wormhole lane the well cannot take is reported, and attached.
        void add_phase_lane(simulation& simulation, unit& phase_lane);
        void remove_phase_lane(simulation& simulation, unit& phase_lane);
        // A normal lane came or went after the game started: noted once.
        void on_normal_phase_lanes_mutated(simulation& simulation, phase_lane_type type);
        unit* find_phase_lane_to(const unit* other_gravity_well) const;
        // The first live lane of the type whose far end is the other well.
        unit* find_phase_lane_of_type_to(const unit* other_gravity_well, phase_lane_type type) const;
        u64 get_live_normal_phase_lane_count() const;
        // Whether the player may not get one more unit of the definition
        // here under its limits of this well's scope; false without a player.
        bool is_unit_limit_reached_for_player(const unit_definition& definition, const player* player) const;
        bool has_alive_loot_unit() const;

        unit* get_orbit_root() const;
        unit* get_primary_fixture() const { return _fixtures.empty() ? nullptr : _fixtures.front(); }

        // The record of the index; an index beyond the array (state from
        // elsewhere) is reported and gives none.
        gravity_well_player_data* get_player_data(player_index index);
        const gravity_well_player_data* get_player_data(player_index index) const;
        // Makes room for a player that joined after the well was made.
        void add_player(player& joined, bool is_existence_known);
        std::vector<gravity_well_player_data>& get_player_data_array() { return _player_data_array; }
        const std::vector<gravity_well_player_data>& get_player_data_array() const { return _player_data_array; }

        const std::vector<unit*>& get_all_units() const { return _all_units; }
        const std::vector<unit*>& get_all_units_with_physics() const { return _all_units_with_physics; }
        const std::vector<unit*>& get_all_units_without_physics_and_not_attached() const
        {
            return _all_units_without_physics_and_not_attached;
        }
        const std::vector<unit*>& get_fixtures() const { return _fixtures; }
        const std::vector<unit*>& get_planets() const { return _planets; }
        const std::vector<unit*>& get_loot_units() const { return _loot_units; }
        const std::vector<unit*>& get_loot_collectors() const { return _loot_collectors; }
        const std::vector<unit*>& get_unit_factories() const { return _unit_factories; }
        const std::vector<unit*>& get_exotic_factories() const { return _exotic_factories; }
        const std::vector<unit*>& get_non_structure_culture_providers() const
        {
            return _non_structure_culture_providers;
        }
        const std::vector<unit*>& get_pseudo_structures() const { return _pseudo_structures; }
        const std::vector<unit*>& get_built_phase_lane_stabilizers() const { return _built_phase_lane_stabilizers; }
        const std::vector<unit*>& get_built_jump_inhibitors() const { return _built_jump_inhibitors; }
        const std::vector<unit*>& get_all_phase_lanes() const { return _all_phase_lanes; }
        const std::vector<unit*>& get_phase_lanes_by_type(phase_lane_type type) const;
        bool have_normal_phase_lanes_mutated_after_start() const
        {
            return _have_normal_phase_lanes_mutated_after_start;
        }
        f32 get_phase_lanes_bounding_radius() const { return _phase_lanes_bounding_radius; }
        const gravity_well_spatial_data& get_spatial_data() const { return _spatial_data; }
        // For the well's spatial update only (it sorts the list and drops
        // the dead units past their lingering time).
        gravity_well_spatial_data& get_spatial_data_for_update() { return _spatial_data; }

        bool is_existence_known_to_all = false;
        gravity_well_culture_data culture_data;
        // The cap on the phase-resonance synchronizers that count per player
        // in this well; the galaxy generator writes it.
        i32 max_player_phase_resonance_points = 0;

        // The player whose culture holds the well, and whether it holds it.
        named_integral<u16> get_owner_player_index() const
        {
            return named_integral<u16>(culture_data.dominant_player_index.raw_value());
        }
        bool is_owned() const { return culture_data.is_dominant_player_established; }
        void set_owner(named_integral<u16> player_index, bool is_owned);
        // The culture update's hand-off: each playable player that was or is
        // dominant, contributed this tick, fully detects the well or knows
        // all culture takes a copy of the culture; the others keep theirs.
        void share_culture_data_with_players(simulation& simulation, simulation_tick tick,
                                             player_index previous_dominant_player_index);
        // A dominant culture was established or lost: the units here
        // re-apply their modifiers.
        void on_dominant_culture_changed(simulation& simulation);

        // Move areas: 0 the inner one, 1 the outer one.
        const gravity_well_move_area_data& get_move_area_data(std::size_t index) const;
        // Rescales every area by the radius modifier, never letting the
        // first circle shrink below the minimum plus the fixture's radius;
        // then caches the outlines.
        void update_move_area_datas(const game_uniforms& uniforms, f32 min_inner_distance, f32 fixture_radius);
        // Takes the primary planet's modifier total; rescales on a change.
        void update_gravity_well_radius_modifier_values(const gravity_well_radius_modifier_values& values,
                                                        f32 min_inner_distance);
        const gravity_well_radius_modifier_values& get_gravity_well_radius_modifier_values() const
        {
            return _gravity_well_radius_modifier_values;
        }
        f32 get_outer_move_area_radius() const;
        gravity_well_move_area_sphere get_move_area_bounding_sphere(std::size_t index) const;
        gravity_well_move_area_sphere get_closest_move_area_sphere(const double3& position) const;
        bool is_position_in_move_area(std::size_t index, const double3& position) const;
        double3 constrain_position_to_move_area(std::size_t index, const double3& position) const;
        unit* find_unit_blocking_position(const double3& position, const player* ignored_player, f32 min_clearance,
                                          bool use_build_radius) const;
        position_in_move_area_query make_position_in_move_area_query(const double3& position,
                                                                     const player* ignored_player,
                                                                     const unit* distance_check_origin,
                                                                     f32 min_clearance) const;
        gravity_well_position make_random_position_in_move_area(random_stream& stream, std::size_t index,
                                                                const float_range& fraction) const;
        std::optional<gravity_well_position> find_free_random_position_in_move_area(random_stream& stream,
                                                                                    const player* ignored_player,
                                                                                    std::size_t index,
                                                                                    f32 min_clearance,
                                                                                    const float_range& fraction) const;
        gravity_well_position make_random_position(random_stream& stream, const double3& center,
                                                   const float_range& range) const;
        std::optional<gravity_well_position> find_free_random_position(random_stream& stream, std::size_t index,
                                                                       const player* ignored_player,
                                                                       const double3& center, f32 min_clearance,
                                                                       const float_range& range) const;

        // Orbits.
        unit* get_orbit_parent() const { return _orbit_parent; }
        unit* get_orbit_root_parent() const { return _orbit_root_parent; }
        void set_orbit_root_parent(unit* root) { _orbit_root_parent = root; }
        const std::vector<unit*>& get_orbit_children() const { return _orbit_children; }
        void add_orbit_child(unit& child);
        bool is_orbit_direction_clockwise() const { return _orbit_direction_is_clockwise; }
        const float3& get_orbit_axis() const { return _orbit_axis; }
        f64 get_orbit_radius() const { return _orbit_radius; }
        f64 get_orbit_hierarchy_radius() const { return _orbit_hierarchy_radius; }
        f32 get_orbit_angular_speed() const { return _orbit_angular_speed; }
        f32 get_orbit_linear_speed() const { return _orbit_linear_speed; }
        f32 get_orbit_time_in_hours() const { return _orbit_time_in_hours; }
        // Computes the orbit around the parent once the galaxy is placed.
        struct orbit_time_point
        {
            f64 radius = 0.0;
            f32 time_in_hours = 0.f;
        };
        void update_orbit(f32 orbit_speed_option, std::optional<orbit_time_point> first,
                          std::optional<orbit_time_point> second, const gravity_well_data* copy_time_from);
        void update_orbit_hierarchy_radius();
        // The move of an orbiting well over the step, around where its
        // parent stands now.
        float3 predict_next_gravity_well_displacement(f32 step_seconds) const;
        // The displacement joins the well's and, recursively, its orbit
        // children's.
        void add_displacement_with_children(const float3& displacement);
        void set_position_with_children(const double3& position);

        // Edges and jump nodes: where a planar ray from inside leaves the
        // inner move area (every circle grown by the extra radius), the
        // start itself when it leaves nowhere ahead.
        double3 intersect_ray_with_edge(const double3& start, const float3& direction, f32 extra_radius,
                                        const unit_position_source& source) const;
        std::optional<gravity_well_jump_node> get_edge_point_toward(const double3& from, const double3& to,
                                                                    const unit_position_source& source) const;
        std::optional<gravity_well_jump_node> get_edge_point_toward_gravity_well(
            const unit& other_gravity_well, const unit_position_source& source) const;
        // A ship is pulled into the jump lane, then pushed along it to the edge.
        static double3 get_jump_node_exit_position(const gravity_well_jump_node& node, const double3& position,
                                                   f32 extra_radius, const unit_position_source& source);
        std::optional<float2> find_direction_away_from_phase_lanes() const;
        unit* find_most_threatened_phase_lane(const player* viewer) const;
        std::optional<double3> get_edge_point_toward_most_threatened_phase_lane(const player* viewer) const;

        // The HUD's pips of the well for the viewer: the live units when the
        // viewer fully detects the well (or for nobody), its recorded counts
        // when it detected the well before, nothing when it never did.
        void rebuild_pip_groups_for_player(const simulation& simulation, const player* viewer);
        // A view for the client: neither saved nor checksummed.
        pip_group_set pip_groups;

        // Refreshes each player's status of the well.
        void update_player_datas(simulation& simulation, f32 dt);

        // Rebuilds each move area's outline from its current circles, each a
        // ring of the main view's segment count; an area without a contour
        // is reported and keeps no outline.
        void cache_move_area_polygons_for_rendering(const game_uniforms& uniforms);

        // The future-orbits preview. Its twin of a real well owns the mock
        // data and copies the real well's orbit, its children and parents
        // taken as their twins; the real well names its twin and reads back
        // where it will be between two recorded frames (t from a to b).
        void set_future_orbit_mock_data(std::unique_ptr<future_orbit_mock_data> mock_data);
        future_orbit_mock_data* get_future_orbit_mock_data() const { return _future_orbit_mock_data.get(); }
        void set_future_orbit_mock_gravity_well(unit* twin) { _future_orbit_mock_gravity_well = twin; }
        unit* get_future_orbit_mock_gravity_well() const { return _future_orbit_mock_gravity_well; }
        void setup_future_orbit_mock();
        double3 get_future_orbit_position(std::size_t frame_a, std::size_t frame_b, f32 t) const;

        // Seeds a stream with the simulation's random seed + the well's id +
        // the offset and lets the props pick the well's meshes and clouds
        // into its props instance; called when the unit's rendering data is
        // set up. The instance is neither saved nor checksummed.
        void generate_props_instance(const gravity_well_props& props, u64 simulation_random_seed, u64 seed_offset);
        gravity_well_props_instance& get_props_instance() { return _props_instance; }

        this_unit_ptr this_unit;

        // After a read: every list is checked against the units it names;
        // false (with the error) on the first problem.
        [[nodiscard]] bool check_loaded(const unit& self, std::string* error) const;
        // After a refused read: lets go of every unit it lists without
        // telling anyone.
        void forget_loaded_units();

        friend void serialize(serializer& s, gravity_well_data& data);
        friend u32 make_checksum(const gravity_well_data& data);

      private:
        void rescale_move_area(std::size_t index, f32 min_inner_distance, f32 fixture_radius);
        unit& get_unit() const;

        std::vector<gravity_well_player_data> _player_data_array;
        std::vector<unit*> _all_units;
        std::vector<unit*> _all_units_with_physics;
        std::vector<unit*> _all_units_without_physics_and_not_attached;
        std::vector<unit*> _fixtures;
        std::vector<unit*> _planets;
        std::vector<unit*> _loot_units;
        std::vector<unit*> _loot_collectors;
        std::vector<unit*> _unit_factories;
        std::vector<unit*> _exotic_factories;
        std::vector<unit*> _non_structure_culture_providers;
        std::vector<unit*> _pseudo_structures;
        std::vector<unit*> _built_phase_lane_stabilizers;
        std::vector<unit*> _built_jump_inhibitors;
        std::vector<unit*> _all_phase_lanes;
        std::array<std::vector<unit*>, static_cast<std::size_t>(phase_lane_type::count)> _phase_lanes_by_type;
        bool _have_normal_phase_lanes_mutated_after_start = false;
        f32 _phase_lanes_bounding_radius = 0.f;
        unit* _orbit_root_parent = nullptr;
        unit* _orbit_parent = nullptr;
        std::vector<unit*> _orbit_children;
        float3 _orbit_axis;
        f64 _orbit_radius = 0.0;
        f64 _orbit_hierarchy_radius = 0.0;
        f32 _orbit_linear_speed = 0.f;
        f32 _initial_orbit_angular_speed = 0.f;
        f32 _orbit_angular_speed = 0.f;
        bool _orbit_direction_is_clockwise = true;
        f32 _orbit_speed_scalar = 1.f;
        f32 _orbit_time_in_hours = 0.f;
        gravity_well_spatial_data _spatial_data;
        std::array<gravity_well_move_area_data, move_area_count> _move_area_datas;
        gravity_well_radius_modifier_values _gravity_well_radius_modifier_values;
        // An area whose first radius cannot be scaled is reported once.
        bool _has_reported_unscalable_move_area = false;
        std::unique_ptr<future_orbit_mock_data> _future_orbit_mock_data;
        unit* _future_orbit_mock_gravity_well = nullptr;
        gravity_well_props_instance _props_instance;
    };

    // The keys of the component in field order; see the cpp.
    void serialize(serializer& s, gravity_well_data& data);
    u32 make_checksum(const gravity_well_data& data);
} // namespace velk
