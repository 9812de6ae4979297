#include "game/simulations/units/physics/unit_physics_goal.h"

#include "engine/debugging/profile_zone.h"
#include "engine/math/angle.h"
#include "engine/math/solve_intercept_times.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_named_integral.h"
#include "engine/utility/assert.h"
#include "engine/utility/enum_name_table.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_move_limits.h"
#include "game/simulations/units/physics/unit_physics_rigid_body.h"
#include "game/simulations/units/physics/unit_physics_steering.h"
#include "game/simulations/units/physics/unit_tick_transforms.h"
#include "game/simulations/units/unit.h"

#include <array>
#include <cmath>

namespace velk
{
    std::string_view to_string(unit_physics_goal_type type)
    {
        static constexpr std::array<std::string_view, 10> names = {"none",
                                                                   "hyperspace",
                                                                   "go_to_position",
                                                                   "attract_to_position",
                                                                   "repel_from_position",
                                                                   "rotate_to_forward_up",
                                                                   "face_position",
                                                                   "flight_pattern",
                                                                   "orbit_position",
                                                                   "brake_to_stop"};
        return name_from_table(names, static_cast<u64>(type));
    }

    void unit_physics_goal::reset()
    {
        goal_type = unit_physics_goal_type::none;
        move_segment_id = {};
        goal_destination_position = {};
        goal_destination_speed = 0.f;
        goal_destination_dist_pre_extrapolation = 0.f;
        goal_forward = {};
        goal_up = {};
        goal_phase_lane_type = phase_lane_type::normal;
        goal_hyperspace_speed = 0.f;
        goal_linear_direction = {};
        goal_stop_at_goal = true;
        goal_do_banking = true;
        goal_arrival_tolerance = 0.f;
        goal_range = 0.f;
        goal_alignment = {};
        initial_linear_speed = 0.f;
        external_max_linear_speed = 0.f;
        external_max_linear_acceleration = 0.f;
        is_linear_done = true;
        is_angular_done = true;
        is_at_closest_blocked_position = false;
        prev_did_reach_or_pass_goal_position = true;
        did_reach_or_pass_goal_position = true;
        is_goal_stop_stabilizing_enabled = true;
        enable_steering_tick = {};
        random_bias = goal_random_stream.roll_chance(0.5f);
    }

    void unit_physics_goal::clear()
    {
        goal_destination = {};
        reset();
    }

    namespace unit_physics_goal_detail
    {
        void zero_rigid_body(unit_physics_rigid_body& body)
        {
            body = {};
        }

        // The hyperspace goal moves the unit straight to its goal itself and
        // ends exactly on it.
        void update_hyperspace(unit_physics_goal& goal, f32 time, const unit_physics_goal_context& context)
        {
            galaxy_transform& basis = context.transforms.basis;
            const double3 to_goal = goal.goal_destination_position - basis.position;
            const f64 dist_squared = to_goal.x * to_goal.x + to_goal.y * to_goal.y + to_goal.z * to_goal.z;
            if (dist_squared > 0.0)
            {
                if (!(goal.goal_hyperspace_speed > 0.f) || !(time > 0.f))
                {
                    return;
                }
                zero_rigid_body(context.rigid_body);
                const f64 dist = std::sqrt(dist_squared);
                const f64 step = static_cast<f64>(time * goal.goal_hyperspace_speed);
                const double3 direction{to_goal.x / dist, to_goal.y / dist, to_goal.z / dist};
                const float3 direction_float = direction.to_float3();
                goal.is_angular_done = true;
                if (step < dist)
                {
                    basis.position =
                        basis.position + double3{direction.x * step, direction.y * step, direction.z * step};
                    context.rigid_body.linear_velocity = direction_float * goal.goal_hyperspace_speed;
                    context.rigid_body.linear_speed = length(context.rigid_body.linear_velocity);
                    basis.basis = float3x3::make_rotation_forward_up(direction_float, goal.goal_up);
                    return;
                }
            }
            goal.prev_did_reach_or_pass_goal_position = goal.did_reach_or_pass_goal_position;
            goal.is_linear_done = true;
            goal.is_angular_done = true;
            goal.did_reach_or_pass_goal_position = true;
            basis.position = goal.goal_destination_position;
            if (time > 0.f)
            {
                zero_rigid_body(context.rigid_body);
            }
        }
    } // namespace unit_physics_goal_detail

    bool unit_physics_goal::update(simulation_tick tick, f32 time_elapsed, const unit_physics_goal_context& context)
    {
        const profile_zone zone("update_physics_goal");
        if (goal_type != unit_physics_goal_type::none && !is_done())
        {
            switch (goal_type)
            {
            case unit_physics_goal_type::hyperspace:
                unit_physics_goal_detail::update_hyperspace(*this, time_elapsed, context);
                return false;
            case unit_physics_goal_type::go_to_position:
                update_go_to_position(*this, tick, time_elapsed, context);
                break;
            case unit_physics_goal_type::attract_to_position:
                update_attract_to_position(*this, time_elapsed, context);
                break;
            case unit_physics_goal_type::repel_from_position:
                update_repel_from_position(*this, time_elapsed, context);
                break;
            case unit_physics_goal_type::rotate_to_forward_up:
            case unit_physics_goal_type::face_position:
                update_rotate_or_face_step(*this, time_elapsed, context);
                break;
            case unit_physics_goal_type::flight_pattern:
                update_flight_pattern_step(*this, time_elapsed, context);
                break;
            case unit_physics_goal_type::orbit_position:
                update_orbit_position(*this, time_elapsed, context);
                break;
            case unit_physics_goal_type::brake_to_stop:
                update_brake_step(*this, time_elapsed, context);
                break;
            case unit_physics_goal_type::none:
            case unit_physics_goal_type::count:
                VELK_ASSERT(false);
                break;
            }
        }
        if (is_goal_stop_stabilizing_enabled && goal_stop_at_goal)
        {
            if (is_linear_done)
            {
                brake_linear_velocity(time_elapsed, context.move_limits, context.rigid_body);
            }
            if (is_angular_done)
            {
                brake_angular_velocity(time_elapsed, context.move_limits, context.rigid_body);
            }
        }
        return true;
    }

    void unit_physics_goal::update_destination_position(const unit_physics_goal_context& context, f32 time_elapsed)
    {
        const unit* target = goal_destination.target;
        if (target == nullptr)
        {
            return;
        }
        goal_destination_position = goal_destination.get_position();
        const double3& position = context.transforms.basis.position;
        goal_destination_dist_pre_extrapolation = length((goal_destination_position - position).to_float3());
        const bool is_leading =
            (goal_type == unit_physics_goal_type::go_to_position && context.move_limits.max_linear_speed > 0.f) ||
            goal_type == unit_physics_goal_type::attract_to_position;
        if (!is_leading || !target->has_physics_data())
        {
            return;
        }
        const float3 target_velocity = target->get_physics_data().rigid_body.linear_velocity;
        // Relative to the unit, so that the solve works on small floats.
        const float3 target_offset = (goal_destination_position - position).to_float3();
        const inplace_vector<f32, 2> times =
            solve_intercept_times(float3{}, context.move_limits.max_linear_speed, target_offset, target_velocity);
        bool has_time = false;
        f32 earliest = 0.f;
        for (const f32 each : times)
        {
            if (each >= 0.f && (!has_time || each < earliest))
            {
                earliest = each;
                has_time = true;
            }
        }
        goal_destination_position = goal_destination_position + target_velocity * (has_time ? earliest : time_elapsed);
        goal_destination_speed = length(target_velocity);
    }

    void unit_physics_goal::update_reached_or_passed(const unit_physics_goal_context& context)
    {
        prev_did_reach_or_pass_goal_position = did_reach_or_pass_goal_position;
        if (!context.move_limits.do_ray_checking_for_reach_or_pass_goal_position)
        {
            return;
        }
        const double3& start = context.transforms.previous_position_after_gravity_well_displacement;
        const float3 moved = (context.transforms.basis.position - start).to_float3();
        const float3 to_goal = (goal_destination_position - start).to_float3();
        const f32 tolerance_squared = goal_arrival_tolerance * goal_arrival_tolerance;
        const f32 moved_squared = length_squared(moved);
        if (moved_squared > 0.f)
        {
            // |t moved - to_goal|^2 = tolerance^2 for t in [0, 1].
            const f32 b = -2.f * dot(moved, to_goal);
            const f32 c = length_squared(to_goal) - tolerance_squared;
            const f32 discriminant = b * b - 4.f * moved_squared * c;
            if (discriminant >= 0.f)
            {
                const f32 root = std::sqrt(discriminant);
                const f32 t0 = (-b - root) / (2.f * moved_squared);
                const f32 t1 = (-b + root) / (2.f * moved_squared);
                if ((t0 >= 0.f && t0 <= 1.f) || (t1 >= 0.f && t1 <= 1.f))
                {
                    did_reach_or_pass_goal_position = true;
                }
            }
        }
        else if (length_squared((goal_destination_position - context.transforms.basis.position).to_float3()) <=
                 tolerance_squared)
        {
            did_reach_or_pass_goal_position = true;
        }
    }

    void unit_physics_goal::update_blocked_by_collision(const double3& displaced_position,
                                                        const double3& displacer_position, const float3& displacement,
                                                        const float3& goal_position_in_well,
                                                        const sphere& displaced_sphere, const sphere& displacer_sphere)
    {
        if (goal_type != unit_physics_goal_type::go_to_position || is_done() || length_squared(displacement) <= 0.f)
        {
            return;
        }
        const float3 to_goal = (goal_destination_position - displaced_position).to_float3();
        const f32 dist = length(to_goal);
        if (dist <= 1e-6f)
        {
            return;
        }
        if (dot(displacement, to_goal / dist) > 0.f)
        {
            return; // the push helps
        }
        const float3 displacer_to_goal = (goal_destination_position - displacer_position).to_float3();
        if (length(displacer_to_goal) <= 1e-6f)
        {
            is_at_closest_blocked_position = true;
            is_linear_done = true;
            is_angular_done = true;
            return;
        }
        const auto horizontal = [](const float3& v) { return float3{v.x, 0.f, v.z}.get_normalized_or_x_axis(); };
        const f32 cos_angle = std::clamp(dot(horizontal(displacer_to_goal), horizontal(displacement)), -1.f, 1.f);
        if (std::acos(cos_angle) <= 10.f * angle::radians_per_degree)
        {
            const auto covers = [&goal_position_in_well](const sphere& s) {
                return length(goal_position_in_well - s.center) <= s.radius;
            };
            is_at_closest_blocked_position = covers(displaced_sphere) || covers(displacer_sphere);
        }
        if (is_at_closest_blocked_position)
        {
            is_linear_done = true;
            is_angular_done = true;
        }
    }

    bool unit_physics_goal::was_reached_in_this_step() const
    {
        return (goal_type == unit_physics_goal_type::hyperspace ||
                goal_type == unit_physics_goal_type::go_to_position) &&
               did_reach_or_pass_goal_position && !prev_did_reach_or_pass_goal_position;
    }

    void serialize(serializer& s, unit_physics_goal& goal)
    {
        serialize_enum_by_value(s, "goal_type", goal.goal_type);
        serialize_with_default(s, "move_segment_id", goal.move_segment_id, unit_move_segment_id{});
        serialize(s, "goal_destination", goal.goal_destination);
        serialize_double3(s, "goal_destination_position", goal.goal_destination_position);
        serialize_finite(s, "goal_destination_speed", goal.goal_destination_speed);
        serialize_finite(s, "goal_destination_dist_pre_extrapolation", goal.goal_destination_dist_pre_extrapolation);
        serialize_finite_float3(s, "goal_forward", goal.goal_forward);
        serialize_finite_float3(s, "goal_up", goal.goal_up);
        serialize(s, "goal_phase_lane_type", goal.goal_phase_lane_type);
        serialize_finite(s, "goal_hyperspace_speed", goal.goal_hyperspace_speed);
        serialize_finite_float3(s, "goal_linear_direction", goal.goal_linear_direction);
        serialize(s, "goal_stop_at_goal", goal.goal_stop_at_goal);
        serialize(s, "goal_do_banking", goal.goal_do_banking);
        serialize_finite(s, "goal_arrival_tolerance", goal.goal_arrival_tolerance);
        serialize_finite(s, "goal_range", goal.goal_range);
        serialize(s, "goal_alignment", goal.goal_alignment);
        serialize_finite(s, "initial_linear_speed", goal.initial_linear_speed);
        serialize_finite(s, "external_max_linear_speed", goal.external_max_linear_speed);
        serialize_finite(s, "external_max_linear_acceleration", goal.external_max_linear_acceleration);
        serialize(s, "is_linear_done", goal.is_linear_done);
        serialize(s, "is_angular_done", goal.is_angular_done);
        serialize(s, "is_at_closest_blocked_position", goal.is_at_closest_blocked_position);
        serialize(s, "prev_did_reach_or_pass_goal_position", goal.prev_did_reach_or_pass_goal_position);
        serialize(s, "did_reach_or_pass_goal_position", goal.did_reach_or_pass_goal_position);
        serialize(s, "is_goal_stop_stabilizing_enabled", goal.is_goal_stop_stabilizing_enabled);
        serialize_with_default(s, "enable_steering_tick", goal.enable_steering_tick, simulation_tick{});
        serialize(s, "random_stream", goal.goal_random_stream);
        serialize(s, "random_bias", goal.random_bias);
    }

    u32 make_checksum(const unit_physics_goal& goal)
    {
        const auto flag = [](bool value) { return value ? 1u : 0u; };
        return static_cast<u32>(goal.goal_type) + goal.move_segment_id.raw_value() +
               make_checksum(goal.goal_destination) + make_checksum_double3(goal.goal_destination_position) +
               fletcher32_of(goal.goal_destination_speed) +
               fletcher32_of(goal.goal_destination_dist_pre_extrapolation) + fletcher32_of(goal.goal_forward) +
               fletcher32_of(goal.goal_up) + static_cast<u32>(goal.goal_phase_lane_type) +
               fletcher32_of(goal.goal_hyperspace_speed) + fletcher32_of(goal.goal_linear_direction) +
               flag(goal.goal_stop_at_goal) + flag(goal.goal_do_banking) + fletcher32_of(goal.goal_arrival_tolerance) +
               fletcher32_of(goal.goal_range) + make_checksum(goal.goal_alignment) +
               fletcher32_of(goal.initial_linear_speed) + fletcher32_of(goal.external_max_linear_speed) +
               fletcher32_of(goal.external_max_linear_acceleration) + flag(goal.is_linear_done) +
               flag(goal.is_angular_done) + flag(goal.is_at_closest_blocked_position) +
               flag(goal.prev_did_reach_or_pass_goal_position) + flag(goal.did_reach_or_pass_goal_position) +
               flag(goal.is_goal_stop_stabilizing_enabled) + goal.enable_steering_tick.raw_value() +
               goal.goal_random_stream.get_checksum() + flag(goal.random_bias);
    }
} // namespace velk
