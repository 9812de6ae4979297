#pragma once

#include "engine/math/float3.h"
#include "engine/math/float3x3.h"
#include "game/simulations/time/simulation_tick.h"

namespace velk
{
    struct unit_physics_goal;
    struct unit_physics_goal_context;
    struct unit_physics_move_limits;
    struct unit_physics_rigid_body;

    // The acceleration that brings the velocity toward direction × speed in
    // one step of the time: speeding up along the direction at most at
    // max_acceleration, slowing down and cancelling sideways drift at most
    // at max_deceleration. The time must be positive.
    float3 get_acceleration_to_goal(const float3& velocity, const float3& direction, f32 speed, f32 max_acceleration,
                                    f32 max_deceleration, f32 time);

    // Add a force (torque) that stops the linear (angular) motion within the
    // deceleration limit.
    void brake_linear_velocity(f32 time, const unit_physics_move_limits& limits, unit_physics_rigid_body& body);
    void brake_angular_velocity(f32 time, const unit_physics_move_limits& limits, unit_physics_rigid_body& body);

    struct goal_axis_and_angle
    {
        float3 axis;
        f32 angle = 0.f;
    };

    // The turn toward the goal rotation rolled into the turn by up to the
    // bank angle; the input turn when either up axis is upside down or the
    // banked rotation is unusable.
    goal_axis_and_angle get_goal_rotation_with_banking(const float3x3& current_rotation, const float3x3& goal_rotation,
                                                       const goal_axis_and_angle& input,
                                                       const unit_physics_move_limits& limits);

    // Adds the torque that turns the rotation toward the goal forward and up.
    // True when within done_angle and stop_at_goal is set.
    bool rotate_to_forward_up(f32 time, const unit_physics_move_limits& limits, const float3x3& current_rotation,
                              unit_physics_rigid_body& body, const float3& goal_forward, const float3& goal_up,
                              f32 done_angle, bool stop_at_goal, bool do_banking);

    // The steps of the goal types that steer by forces.
    void update_go_to_position(unit_physics_goal& goal, simulation_tick tick, f32 time,
                               const unit_physics_goal_context& context);
    void update_attract_to_position(unit_physics_goal& goal, f32 time, const unit_physics_goal_context& context);
    void update_repel_from_position(unit_physics_goal& goal, f32 time, const unit_physics_goal_context& context);
    void update_orbit_position(unit_physics_goal& goal, f32 time, const unit_physics_goal_context& context);
    void update_flight_pattern_step(unit_physics_goal& goal, f32 time, const unit_physics_goal_context& context);
    // Types 5 and 6: toward the goal forward or the goal position.
    void update_rotate_or_face_step(unit_physics_goal& goal, f32 time, const unit_physics_goal_context& context);
    void update_brake_step(unit_physics_goal& goal, f32 time, const unit_physics_goal_context& context);
} // namespace velk
