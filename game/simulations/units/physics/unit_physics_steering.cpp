#include "game/simulations/units/physics/unit_physics_steering.h"

#include "engine/debugging/profile_zone.h"
#include "engine/math/angle.h"
#include "engine/math/math_functions.h"
#include "engine/strings/to_string.h"
#include "engine/utility/assert.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/physics/unit_physics_goal.h"
#include "game/simulations/units/physics/unit_physics_move_limits.h"
#include "game/simulations/units/physics/unit_physics_rigid_body.h"
#include "game/simulations/units/physics/unit_tick_transforms.h"
#include "game/simulations/units/unit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velk
{
    namespace unit_physics_steering_detail
    {
        // One degree, the angle within which a turn counts as done.
        constexpr f32 one_degree = angle::radians_per_degree;

        float3x3 transpose(const float3x3& m)
        {
            return {{m.r0.x, m.r1.x, m.r2.x}, {m.r0.y, m.r1.y, m.r2.y}, {m.r0.z, m.r1.z, m.r2.z}};
        }

        bool is_corrupt_rotation(const float3x3& m)
        {
            return !(std::fabs(m.get_determinant() - 1.f) < 0.01f);
        }

        std::string rotation_text(const float3x3& m)
        {
            return m.to_string(to_string_params{});
        }

        f32 angle_between_unit_vectors(const float3& a, const float3& b)
        {
            return std::acos(std::clamp(dot(a, b), -1.f, 1.f));
        }
    } // namespace unit_physics_steering_detail

    float3 get_acceleration_to_goal(const float3& velocity, const float3& direction, f32 speed, f32 max_acceleration,
                                    f32 max_deceleration, f32 time)
    {
        VELK_ASSERT(time > 0.f);
        VELK_ASSERT(max_acceleration >= 0.f && max_deceleration >= 0.f);
        const float3 target = direction * speed;
        float3 along_velocity;
        if (speed > 0.01f)
        {
            const f32 target_length_squared = length_squared(target);
            VELK_ASSERT(!is_approx(target_length_squared, 0.0f, 0.0001f));
            along_velocity = target * (dot(target, velocity) / target_length_squared);
        }
        const float3 along = target - along_velocity;
        const float3 across = along_velocity - velocity;
        const f32 along_limit = dot(along, target) > 0.f ? max_acceleration : max_deceleration;
        return clamp_length(along / time, along_limit) + clamp_length(across / time, max_deceleration);
    }

    void brake_linear_velocity(f32 time, const unit_physics_move_limits& limits, unit_physics_rigid_body& body)
    {
        if (time > 0.f && body.linear_speed > 0.f)
        {
            body.force = body.force + clamp_length(-body.linear_velocity / time, limits.max_linear_deceleration);
        }
    }

    void brake_angular_velocity(f32 time, const unit_physics_move_limits& limits, unit_physics_rigid_body& body)
    {
        if (time > 0.f && body.angular_speed > 0.f)
        {
            body.torque = body.torque + clamp_length(-body.angular_velocity / time, limits.max_angular_deceleration);
        }
    }

    goal_axis_and_angle get_goal_rotation_with_banking(const float3x3& current_rotation, const float3x3& goal_rotation,
                                                       const goal_axis_and_angle& input,
                                                       const unit_physics_move_limits& limits)
    {
        using namespace unit_physics_steering_detail;
        const profile_zone zone("get_goal_rotation_with_banking");
        const float3& current_up = current_rotation.r1;
        const float3& goal_up = goal_rotation.r1;
        // Rolling is meaningless for a unit or goal upside down.
        if (!(current_up.y > 0.01f && goal_up.y > 0.01f && dot(current_up, goal_up) > 0.01f))
        {
            return input;
        }
        const bool is_turning = dot(goal_up, input.axis) > 0.f;
        const float3& current_forward = current_rotation.r2;
        const float3 heading = normalize(current_forward - goal_up * dot(current_forward, goal_up));
        const f32 yaw = angle_between_unit_vectors(heading, goal_rotation.r2);
        VELK_ASSERT(limits.max_bank_angle >= 0.f);
        f32 bank = std::min(yaw, limits.max_bank_angle);
        if (is_turning)
        {
            bank = -bank;
        }
        const float3x3 banked = goal_rotation * float3x3::make_rotation_axis_angle(goal_rotation.r2, bank);
        const float3x3 current_transposed = transpose(current_rotation);
        const float3x3 to_banked = current_transposed * banked;
        if (is_corrupt_rotation(to_banked))
        {
            VELK_ALERT("rotation_to_goal_rotation_with_banking is corrupt.\ncurrent_rotation={}\n"
                       "current_rotation.transpose={}\ngoal_rotation={}\ngoal_rotation_with_banking={}\n"
                       "target_bank_roll={}\nrotation_to_goal_rotation_with_banking={}",
                       rotation_text(current_rotation), rotation_text(current_transposed), rotation_text(goal_rotation),
                       rotation_text(banked), bank, rotation_text(to_banked));
            return input;
        }
        const axis_and_angle turn = to_banked.get_axis_and_angle();
        if (std::fabs(turn.angle - std::numbers::pi_v<f32>) <= 0.01f)
        {
            return input;
        }
        goal_axis_and_angle result{turn.axis, turn.angle};
        if (dot(result.axis, input.axis) <= 0.f)
        {
            result.axis = -result.axis;
        }
        return result;
    }

    bool rotate_to_forward_up(f32 time, const unit_physics_move_limits& limits, const float3x3& current_rotation,
                              unit_physics_rigid_body& body, const float3& goal_forward, const float3& goal_up,
                              f32 done_angle, bool stop_at_goal, bool do_banking)
    {
        using namespace unit_physics_steering_detail;
        const profile_zone zone("rotate_to_forward_up");
        VELK_ASSERT(length_squared(goal_forward) > 0.f);
        const float3x3 goal_rotation = float3x3::make_rotation_forward_up(goal_forward, goal_up);
        const float3x3 current_transposed = transpose(current_rotation);
        const float3x3 to_goal = current_transposed * goal_rotation;
        if (is_corrupt_rotation(to_goal))
        {
            VELK_ALERT("rotation_to_goal_rotation is corrupt.\ncurrent_rotation={}\ncurrent_rotation.transpose={}\n"
                       "goal_rotation={}\nrotation_to_goal_rotation={}",
                       rotation_text(current_rotation), rotation_text(current_transposed), rotation_text(goal_rotation),
                       rotation_text(to_goal));
            return false;
        }
        const axis_and_angle turn = to_goal.get_axis_and_angle();
        goal_axis_and_angle wanted{turn.axis, turn.angle};
        if (std::fabs(wanted.angle - std::numbers::pi_v<f32>) <= 0.01f)
        {
            // A half turn has no preferred axis: always turn the same way.
            const f32 sign_component = std::fabs(wanted.axis.y) > 0.001f ? wanted.axis.y : wanted.axis.x;
            if (sign_component < 0.f)
            {
                wanted.axis = -wanted.axis;
            }
        }
        else if (do_banking && limits.max_bank_angle > 0.f)
        {
            wanted = get_goal_rotation_with_banking(current_rotation, goal_rotation, wanted, limits);
        }
        if (wanted.angle <= done_angle)
        {
            return stop_at_goal;
        }
        if (!(limits.max_angular_speed > 0.f) || !(time > 0.f))
        {
            return false;
        }
        f32 wanted_speed = limits.max_angular_speed;
        if (stop_at_goal)
        {
            const f32 stopping_angle = 0.5f / limits.max_angular_deceleration * body.angular_speed * body.angular_speed;
            wanted_speed =
                wanted.angle > stopping_angle ? std::min(wanted.angle / time, limits.max_angular_speed) : 0.f;
        }
        body.torque = body.torque + get_acceleration_to_goal(body.angular_velocity, wanted.axis, wanted_speed,
                                                             limits.max_angular_acceleration,
                                                             limits.max_angular_deceleration, time);
        return false;
    }

    void update_go_to_position(unit_physics_goal& goal, simulation_tick tick, f32 time,
                               const unit_physics_goal_context& context)
    {
        using namespace unit_physics_steering_detail;
        const profile_zone zone("update_go_to_position");
        const unit_physics_move_limits& limits = context.move_limits;
        unit_physics_rigid_body& body = context.rigid_body;
        const galaxy_transform& basis = context.transforms.basis;
        const float3 to_goal = (goal.goal_destination_position - basis.position).to_float3();
        const f32 dist_squared = length_squared(to_goal);
        if (goal.goal_destination_speed <= 0.f &&
            dist_squared <= goal.goal_arrival_tolerance * goal.goal_arrival_tolerance)
        {
            goal.is_linear_done = true;
            goal.is_angular_done = true;
            return;
        }
        if (!(limits.max_linear_speed > 0.f && limits.max_angular_speed > 0.f && time > 0.f && dist_squared > 0.f))
        {
            return;
        }
        const f32 dist = std::sqrt(dist_squared);
        const float3 direction = to_goal / dist;
        const f32 speed = body.linear_speed;
        const bool has_velocity_direction = speed > 1e-6f;
        const float3 velocity_direction = has_velocity_direction ? body.linear_velocity / speed : float3{};
        const float3& forward = basis.basis.r2;
        const f32 angle_to_goal = angle_between_unit_vectors(direction, forward);

        f32 wanted_speed = limits.max_linear_speed;
        f32 speed_cap = limits.max_linear_speed;
        f32 acceleration_limit = limits.max_linear_acceleration;
        float3 thrust_direction = forward;

        const unit* target = goal.goal_destination.target;
        if (!goal.goal_stop_at_goal && (target == nullptr || target->get_health().is_dead()))
        {
            goal.enable_steering_tick = {};
        }
        const bool is_steering = goal.enable_steering_tick.has_value() && tick.has_value() &&
                                 tick.value() >= goal.enable_steering_tick.value();

        bool is_strafing = false;
        bool may_turn_while_strafing = true;
        if (limits.can_strafe_linear && is_steering && speed <= limits.strafe_max_linear_speed &&
            dist <= limits.strafe_max_linear_distance && limits.strafe_start_angle <= angle_to_goal &&
            angle_to_goal <= limits.strafe_stop_angle)
        {
            is_strafing = true;
            thrust_direction = direction;
            if (angle_to_goal >= limits.strafe_speed_start_angle)
            {
                wanted_speed = limits.strafe_max_linear_speed;
                speed_cap = limits.strafe_max_linear_speed;
                acceleration_limit = limits.strafe_max_linear_acceleration;
            }
            may_turn_while_strafing = angle_to_goal <= limits.strafe_max_start_turning_angle;
        }
        if (!is_strafing && angle_to_goal > limits.linear_acceleration_angle)
        {
            // Facing away: turn in place first.
            wanted_speed = 0.f;
        }
        else
        {
            if (goal.goal_stop_at_goal)
            {
                const f32 stopping_distance = 0.5f / limits.max_linear_deceleration * speed * speed;
                wanted_speed = goal.goal_destination_dist_pre_extrapolation > stopping_distance
                                   ? std::min(goal.goal_destination_dist_pre_extrapolation, wanted_speed)
                                   : goal.goal_destination_speed;
            }
            if (!is_strafing && is_steering && has_velocity_direction && angle_to_goal > one_degree)
            {
                float3 turn_axis = cross(velocity_direction, direction);
                if (length(turn_axis) > 1e-6f)
                {
                    turn_axis = normalize(turn_axis);
                    const float3 side = float3x3::make_rotation_forward_up(forward, turn_axis).r0;
                    if (std::fabs(std::clamp(dot(side, direction), -1.f, 1.f)) > 0.f && limits.max_angular_speed > 0.f)
                    {
                        // A goal inside the current turning circle cannot be
                        // reached at this speed.
                        const f32 radius = speed / limits.max_angular_speed;
                        const double3 centre = basis.position + side * radius;
                        const float3 centre_to_goal = (goal.goal_destination_position - centre).to_float3();
                        if (length_squared(centre_to_goal) <= radius * radius)
                        {
                            wanted_speed = std::min(dist * 0.5f * limits.max_angular_speed, wanted_speed);
                        }
                    }
                }
            }
        }
        const f32 final_speed = std::min(std::max(wanted_speed, 0.f), speed_cap);
        body.force = body.force + get_acceleration_to_goal(body.linear_velocity, thrust_direction, final_speed,
                                                           acceleration_limit, limits.max_linear_deceleration, time);
        if (is_steering && (!is_strafing || may_turn_while_strafing))
        {
            if (rotate_to_forward_up(time, limits, basis.basis, body, direction, goal.goal_up, one_degree, true,
                                     goal.goal_do_banking))
            {
                brake_angular_velocity(time, limits, body);
            }
        }
        else
        {
            brake_angular_velocity(time, limits, body);
        }
    }

    void update_attract_to_position(unit_physics_goal& goal, f32 time, const unit_physics_goal_context& context)
    {
        const profile_zone zone("update_attract_to_position");
        const float3 to_goal = (goal.goal_destination_position - context.transforms.basis.position).to_float3();
        const f32 dist_squared = length_squared(to_goal);
        if (goal.goal_stop_at_goal && dist_squared <= goal.goal_arrival_tolerance * goal.goal_arrival_tolerance)
        {
            goal.is_linear_done = true;
            goal.is_angular_done = true;
            return;
        }
        // At the goal itself the direction is undefined: no force.
        if (goal.external_max_linear_speed > 0.f && time > 0.f && dist_squared > 0.f)
        {
            const f32 dist = std::sqrt(dist_squared);
            f32 speed = goal.external_max_linear_speed;
            if (goal.goal_stop_at_goal)
            {
                speed = std::min(speed, dist);
            }
            unit_physics_rigid_body& body = context.rigid_body;
            body.force = body.force + get_acceleration_to_goal(body.linear_velocity, to_goal / dist, speed,
                                                               goal.external_max_linear_acceleration,
                                                               10.f * goal.external_max_linear_acceleration, time);
        }
    }

    void update_repel_from_position(unit_physics_goal& goal, f32 time, const unit_physics_goal_context& context)
    {
        const profile_zone zone("update_repel_from_position");
        if (!(goal.external_max_linear_speed > 0.f && time > 0.f))
        {
            return;
        }
        const float3 toward =
            (goal.goal_destination_position - context.transforms.basis.position).to_float3().get_normalized_or_x_axis();
        unit_physics_rigid_body& body = context.rigid_body;
        if (goal.initial_linear_speed > body.linear_speed)
        {
            // The kick: the speed is set outright.
            body.linear_velocity = -toward * goal.initial_linear_speed;
            body.linear_speed = length(body.linear_velocity);
            return;
        }
        body.force =
            body.force + get_acceleration_to_goal(body.linear_velocity, -toward, goal.external_max_linear_speed,
                                                  goal.external_max_linear_acceleration, 0.f, time);
    }

    void update_orbit_position(unit_physics_goal& goal, f32 time, const unit_physics_goal_context& context)
    {
        using namespace unit_physics_steering_detail;
        if (!(time > 0.f))
        {
            return;
        }
        const unit_physics_move_limits& limits = context.move_limits;
        unit_physics_rigid_body& body = context.rigid_body;
        const float3x3& rotation = context.transforms.basis.basis;
        const float3 to_centre = (goal.goal_destination_position - context.transforms.basis.position).to_float3();
        const f32 dist = length(to_centre);
        if (dist <= 1e-6f)
        {
            goal.is_linear_done = true;
            goal.is_angular_done = true;
            return;
        }
        const float3 direction = to_centre / dist;
        float3 tangent = float3x3::make_rotation_forward_up(direction, goal.goal_up).r0;
        unit_move_alignment_state alignment = goal.goal_alignment;
        if (goal.random_bias)
        {
            // The other way round, with the alignment mirrored.
            tangent = -tangent;
            alignment.angle = -alignment.angle;
        }
        const float3 along =
            get_acceleration_to_goal(body.linear_velocity, tangent, limits.max_linear_speed,
                                     limits.max_linear_acceleration, limits.max_linear_deceleration, time);
        const float3x3 wanted = make_alignment_rotation(alignment, direction, rotation);
        const f32 speed = body.linear_speed;
        const bool is_outside = dist >= goal.goal_range;
        const float3 centripetal = direction * (speed * speed / goal.goal_range) * (is_outside ? 1.f : -1.f);
        const float3 radial = is_outside ? direction * ((dist - goal.goal_range) * 2.f *
                                                        limits.max_linear_acceleration / limits.max_linear_speed)
                                         : float3{};
        body.force = body.force + along + centripetal + radial;
        rotate_to_forward_up(time, limits, rotation, body, wanted.r2, wanted.r1, one_degree, true, true);
    }

    void update_flight_pattern_step(unit_physics_goal& goal, f32 time, const unit_physics_goal_context& context)
    {
        using namespace unit_physics_steering_detail;
        const float3x3& rotation = context.transforms.basis.basis;
        unit_physics_rigid_body& body = context.rigid_body;
        if (rotate_to_forward_up(time, context.move_limits, rotation, body, goal.goal_forward, goal.goal_up, one_degree,
                                 goal.goal_stop_at_goal, goal.goal_do_banking))
        {
            goal.is_linear_done = true;
            goal.is_angular_done = true;
            return;
        }
        if (time > 0.f)
        {
            const float3& local = goal.goal_linear_direction;
            const float3 wanted = rotation.r0 * local.x + rotation.r1 * local.y + rotation.r2 * local.z;
            // The velocity follows the figure exactly: no limit.
            body.force = body.force + (wanted * context.move_limits.max_linear_speed - body.linear_velocity) / time;
        }
    }

    void update_rotate_or_face_step(unit_physics_goal& goal, f32 time, const unit_physics_goal_context& context)
    {
        using namespace unit_physics_steering_detail;
        const galaxy_transform& basis = context.transforms.basis;
        float3 forward = goal.goal_forward;
        if (goal.goal_type == unit_physics_goal_type::face_position)
        {
            const float3 to_goal = (goal.goal_destination_position - basis.position).to_float3();
            const f32 dist = length(to_goal);
            forward = dist > 1e-6f ? to_goal / dist : basis.basis.r2;
        }
        goal.is_angular_done =
            rotate_to_forward_up(time, context.move_limits, basis.basis, context.rigid_body, forward, goal.goal_up,
                                 one_degree, goal.goal_stop_at_goal, goal.goal_do_banking);
        goal.is_linear_done = true;
    }

    void update_brake_step(unit_physics_goal& goal, f32 time, const unit_physics_goal_context& context)
    {
        if (!(time > 0.f))
        {
            return;
        }
        if (context.rigid_body.linear_speed <= 0.f)
        {
            goal.is_linear_done = true;
        }
        else
        {
            brake_linear_velocity(time, context.move_limits, context.rigid_body);
        }
    }
} // namespace velk
