#pragma once

#include "engine/math/float3.h"
#include "engine/math/sphere.h"
#include "engine/random/random_stream.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/core/double3.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/movement/unit_move_alignment.h"
#include "game/simulations/units/movement/unit_move_segment_id.h"
#include "game/simulations/units/phase_lanes/phase_lane_type.h"

#include <string_view>

namespace velk
{
    class serializer;
    class simulation;
    class unit;
    struct unit_physics_move_limits;
    struct unit_physics_rigid_body;
    struct unit_tick_transforms;

    // What a physics goal steers toward; stored as a 32-bit number.
    enum class unit_physics_goal_type : u32
    {
        none = 0,
        hyperspace = 1,
        go_to_position = 2,
        attract_to_position = 3,
        repel_from_position = 4,
        rotate_to_forward_up = 5,
        face_position = 6,
        flight_pattern = 7,
        orbit_position = 8,
        brake_to_stop = 9,
        count = 10,
    };

    std::string_view to_string(unit_physics_goal_type type);

    // What a goal step works on: the unit's limits, transforms and body, all
    // in its own physics record.
    struct unit_physics_goal_context
    {
        const unit_physics_move_limits& move_limits;
        unit_tick_transforms& transforms;
        unit_physics_rigid_body& rigid_body;
    };

    // What a unit's physics tries to do in this step: the move segment that
    // owns it, where its destination is now, whether its linear and angular
    // parts are done and whether the unit reached or passed its goal.
    struct unit_physics_goal
    {
        unit_physics_goal_type goal_type = unit_physics_goal_type::none;
        unit_move_segment_id move_segment_id;
        destination goal_destination;
        double3 goal_destination_position;
        f32 goal_destination_speed = 0.f;
        f32 goal_destination_dist_pre_extrapolation = 0.f;
        float3 goal_forward;
        float3 goal_up;
        phase_lane_type goal_phase_lane_type = phase_lane_type::normal;
        f32 goal_hyperspace_speed = 0.f;
        float3 goal_linear_direction;
        bool goal_stop_at_goal = true;
        bool goal_do_banking = true;
        f32 goal_arrival_tolerance = 0.f;
        f32 goal_range = 0.f;
        unit_move_alignment_state goal_alignment;
        f32 initial_linear_speed = 0.f;
        f32 external_max_linear_speed = 0.f;
        f32 external_max_linear_acceleration = 0.f;
        bool is_linear_done = true;
        bool is_angular_done = true;
        bool is_at_closest_blocked_position = false;
        bool prev_did_reach_or_pass_goal_position = true;
        bool did_reach_or_pass_goal_position = true;
        bool is_goal_stop_stabilizing_enabled = true;
        simulation_tick enable_steering_tick;
        random_stream goal_random_stream{1};
        bool random_bias = false;

        bool is_done() const { return is_linear_done && is_angular_done; }

        // Back to type none and done, keeping the destination and the
        // stream; random_bias is drawn afresh with probability 0.5.
        void reset();
        // Empties the destination and resets.
        void clear();

        // Integrates nothing for a hyperspace goal, which moves the unit
        // itself; otherwise runs the type's step unless done, then the stop
        // stabilizing brakes. True when the rigid body is to be integrated.
        bool update(simulation_tick tick, f32 time_elapsed, const unit_physics_goal_context& context);

        // The goal-position pass: the destination's position now, led for a
        // moving target of a go-to-position or attract goal.
        void update_destination_position(const unit_physics_goal_context& context, f32 time_elapsed);

        // After the rigid body moved the unit: whether a go-to-position goal
        // was reached or passed along the step.
        void update_reached_or_passed(const unit_physics_goal_context& context);

        // Told of each collision push on the unit (positions in the galaxy;
        // the goal position and both units' spatial spheres relative to the
        // pushed unit's gravity well): a go-to-position goal that the push
        // works against and whose point either unit's sphere covers is
        // given up.
        void update_blocked_by_collision(const double3& displaced_position, const double3& displacer_position,
                                         const float3& displacement, const float3& goal_position_in_well,
                                         const sphere& displaced_sphere, const sphere& displacer_sphere);

        // Reached in this step (a hyperspace or go-to-position goal that
        // reached or passed its goal now and not in the step before).
        bool was_reached_in_this_step() const;
    };

    // The fields in order; "goal_type" is a number, one above 9 a reader
    // error ("enum out of range. key={} value={}").
    void serialize(serializer& s, unit_physics_goal& goal);
    u32 make_checksum(const unit_physics_goal& goal);
} // namespace velk
