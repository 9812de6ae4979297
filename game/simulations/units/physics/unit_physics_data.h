#pragma once

#include "engine/math/float3.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/movement/unit_move_alignment.h"
#include "game/simulations/units/movement/unit_move_segment_id.h"
#include "game/simulations/units/physics/unit_physics_goal.h"
#include "game/simulations/units/physics/unit_physics_move_limits.h"
#include "game/simulations/units/physics/unit_physics_rigid_body.h"
#include "game/simulations/units/physics/unit_tick_transforms.h"

#include <optional>

namespace velk
{
    class serializer;
    class simulation;
    class unit;
    struct unit_physics_definition;
    enum class simulation_checksum_quality : u32;

    // The physics record of a unit that physics moves, kept by value in the
    // simulation's block pool: where the unit is, how it moves, how fast it
    // may move, what it steers toward and the displacements pushed into it
    // between steps. A record that is not valid is free.
    class unit_physics_data
    {
      public:
        // A free record: not valid, everything zero or at its reset state,
        // the goal's stream seeded with 1.
        unit_physics_data();

        unit* get_unit() const { return _unit; }
        void set_unit(unit* owner) { _unit = owner; }

        // Makes a free record the unit's: valid, at the transforms, at rest,
        // the goal's stream seeded with the seed (the unit's id) and reset.
        void setup(u64 seed, const galaxy_transform& previous_transform, const galaxy_transform& current_transform);

        // The step's first pass: the current transform becomes the previous
        // one and a valid record is moved by the gravity-well displacement
        // gathered for the step, which is cleared.
        void update_gravity_displacement(f32 time_elapsed);

        // Stores the modifier totals and derives the move limits again; a
        // hyperspace goal still running gets its speed again.
        void update_move_limits(const simulation& simulation, const unit_physics_definition& definition,
                                const unit_physics_modifiers& modifiers);
        // The limits from the stored inputs (after a change of the scalars,
        // formation speed or building state).
        void recompute_move_limits(const simulation& simulation, const unit_physics_definition& definition);

        // Scalars back to 1, limits again, goal cleared.
        void clear_goal(const simulation& simulation, const unit& owner);

        // The goal setters of the move segments: each stores the scalars
        // when given, clears the goal, sets it up and advances it once with
        // no time (which may finish it at once).
        void set_go_to_position_goal(const simulation& simulation, const unit& owner,
                                     unit_move_segment_id move_segment_id,
                                     const std::optional<unit_physics_move_limits_scalars>& scalars,
                                     const destination& target, const float3& up, bool stop_at_goal,
                                     f32 arrival_tolerance, f32 steering_delay);
        void set_rotate_to_forward_up_goal(const simulation& simulation, const unit& owner,
                                           unit_move_segment_id move_segment_id,
                                           const std::optional<unit_physics_move_limits_scalars>& scalars,
                                           const float3& forward, const float3& up, bool do_banking);
        void set_orbit_position_goal(const simulation& simulation, const unit& owner,
                                     unit_move_segment_id move_segment_id,
                                     const std::optional<unit_physics_move_limits_scalars>& scalars,
                                     const destination& target, f32 range, f32 tilt_angle,
                                     const unit_move_alignment_state& alignment);
        // One movement of a flight-pattern figure, flown relative to the
        // direction toward the destination (or the reference transform when
        // the destination is where the unit is).
        void set_flight_pattern_goal(const simulation& simulation, const unit& owner,
                                     unit_move_segment_id move_segment_id,
                                     const std::optional<unit_physics_move_limits_scalars>& scalars,
                                     const float3& forward, const float3& up, const float3& linear_direction,
                                     bool stop_at_goal, const galaxy_transform& reference, const destination& target);
        // The phase-lane flight toward a gravity well at the unit's hyperspace
        // speed for the lane type.
        void set_hyperspace_goal(const simulation& simulation, const unit& owner, unit_move_segment_id move_segment_id,
                                 const destination& target, phase_lane_type lane_type);
        // Settles the velocity: a brake that stops at its goal.
        void set_brake_to_stop_goal(const simulation& simulation, const unit& owner,
                                    unit_move_segment_id move_segment_id,
                                    const std::optional<unit_physics_move_limits_scalars>& scalars);
        // A pull toward (attract) or push away from (repel) the destination,
        // reaching max_linear_speed over time_to_max_linear_speed.
        void set_attract_or_repel_goal(const simulation& simulation, const unit& owner,
                                       unit_move_segment_id move_segment_id, bool is_attract, const destination& target,
                                       f32 initial_linear_speed, f32 max_linear_speed, f32 time_to_max_linear_speed,
                                       f32 arrival_tolerance);
        // Replaces only the destination of the segment's goal.
        void update_goal_destination(unit_move_segment_id move_segment_id, const destination& target);

        // The step's rigid-body pass: the goal's forces integrated
        // (semi-implicit Euler), the collision displacement applied and
        // cleared, the arrival of a go-to-position goal tested.
        void update_rigid_body(simulation_tick tick, f32 time_elapsed);
        // The step's serial pass: the owner's "physics destination reached"
        // buff triggers when the goal was reached in this step.
        void execute_goal_reached_triggers(simulation& simulation);

        // On the tick thread when the unit dies: the goal is given up (unless
        // hyperspace, which keeps everything) and the unit sinks and tumbles
        // by draws from the simulation's stream.
        void on_unit_dead(simulation& simulation);

        bool is_valid = false;
        unit_physics_move_limits move_limits;
        unit_tick_transforms transforms;
        unit_physics_rigid_body rigid_body;
        unit_physics_goal goal;
        // The collision pushes of this tick; the next rigid-body pass moves
        // the unit by it × the time and clears it.
        float3 collision_displacement;
        // Added to by the gravity-well pass during a step and applied by the
        // first pass, so 0 between ticks: never stored.
        float3 gravity_well_displacement;
        unit_physics_modifiers physics_modifiers;
        // A formation's common speed in place of the unit's own.
        std::optional<f32> formation_speed;
        // Still being built: every speed is zero.
        bool is_building = false;
        unit_physics_move_limits_scalars move_limits_scalars;

      private:
        unit_physics_goal_context make_goal_context();
        // The common start of every setter.
        void begin_goal(const simulation& simulation, const unit& owner, unit_physics_goal_type type,
                        unit_move_segment_id move_segment_id,
                        const std::optional<unit_physics_move_limits_scalars>& scalars);

        unit* _unit = nullptr;
    };

    struct unit_physics_data_handle_tag;

    // A unit's place in the physics block pool (block × 64 + in-block index)
    // with the record it names; no value while the unit has none.
    class unit_physics_data_handle
    {
      public:
        using index_type = named_integral<u32, unit_physics_data_handle_tag>;

        unit_physics_data_handle() = default;
        unit_physics_data_handle(index_type index, unit_physics_data* data) : _index(index), _ptr(data) {}

        bool has_value() const { return _index.has_value(); }
        index_type get_index() const { return _index; }
        unit_physics_data* try_get_ptr() const { return _ptr; }

      private:
        index_type _index;
        unit_physics_data* _ptr = nullptr;
    };

    // The speed of a hyperspace flight: the definition's speed (between
    // stars for a star lane) with the unit's modifier total, at least twice
    // the destination well's orbit speed so that a traveller catches up
    // with a moving well.
    f32 get_goal_hyperspace_speed(const unit& mover, const destination& target, phase_lane_type lane_type);

    // "is_valid"; a valid record then "move_limits", "basis", "rigid_body",
    // "goal", "collision_displacement", "physics_modifiers",
    // "formation_speed" (only when set), "is_building" and
    // "move_limits_scalars".
    void serialize(serializer& s, unit_physics_data& data);

    // 0 for a free record; else the plain sum of the limits', transforms',
    // body's, goal's (unless full_without_physics_goal), displacement's,
    // modifiers' and scalars' checksums, the formation speed and the
    // building flag.
    u32 make_checksum(const unit_physics_data& data, simulation_checksum_quality quality);
} // namespace velk
