#include "engine/math/angle.h"
#include "game/simulations/units/physics/unit_physics_goal.h"
#include "game/simulations/units/physics/unit_physics_move_limits.h"
#include "game/simulations/units/physics/unit_physics_rigid_body.h"
#include "game/simulations/units/physics/unit_physics_steering.h"
#include "game/simulations/units/physics/unit_tick_transforms.h"
#include "tests/support/float3_expectations.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace velk
{
    namespace
    {
        using velk::testing::expect_near;
        using velk::testing::handler_recorder;

        constexpr f32 steering_time = 0.1f;

        unit_physics_move_limits make_steering_limits()
        {
            unit_physics_move_limits limits;
            limits.max_linear_speed = 30.f;
            limits.max_linear_acceleration = 15.f;
            limits.max_linear_deceleration = 1000.f;
            limits.max_angular_speed = 1.f;
            limits.max_angular_acceleration = 2.f;
            limits.max_angular_deceleration = 20.f;
            limits.linear_acceleration_angle = std::numbers::pi_v<f32> / 2.f;
            return limits;
        }

        // A unit at the origin facing +z with the goal's state around it.
        struct steering_fixture
        {
            unit_physics_move_limits limits = make_steering_limits();
            unit_tick_transforms transforms;
            unit_physics_rigid_body body;
            unit_physics_goal goal;

            steering_fixture()
            {
                goal.is_linear_done = false;
                goal.is_angular_done = false;
                goal.goal_up = {0.f, 1.f, 0.f};
                goal.enable_steering_tick = simulation_tick(0);
            }

            unit_physics_goal_context context() { return {limits, transforms, body}; }

            void set_velocity(const float3& velocity)
            {
                body.linear_velocity = velocity;
                body.linear_speed = length(velocity);
            }
        };
    } // namespace

    TEST(unit_physics_steering_test, acceleration_to_goal_limits_speeding_up_slowing_down_and_drift)
    {
        struct acceleration_case
        {
            float3 velocity;
            f32 speed;
            float3 expected;
        };
        const acceleration_case cases[] = {
            {{}, 10.f, {0.f, 0.f, 20.f}},                     // speeding up: the acceleration limit
            {{0.f, 0.f, 20.f}, 10.f, {0.f, 0.f, -100.f}},     // slowing down: the deceleration limit
            {{5.f, 0.f, 10.f}, 10.f, {-50.f, 0.f, 0.f}},      // sideways drift is cancelled
            {{0.f, 0.f, 50.f}, 0.005f, {0.f, 0.f, -199.95f}}, // below 0.01: all velocity is drift
        };
        for (const acceleration_case& each : cases)
        {
            expect_near(get_acceleration_to_goal(each.velocity, {0.f, 0.f, 1.f}, each.speed, 20.f, 200.f, 0.1f),
                        each.expected, 1e-3f);
        }
    }

    TEST(unit_physics_steering_test, a_half_turn_always_turns_about_the_same_axis_sign)
    {
        const unit_physics_move_limits limits = make_steering_limits();
        struct half_turn_case
        {
            float3x3 current;
            float3 forward;
            float3 up;
            float3 expected_torque;
        };
        const float3x3 yawed = float3x3::make_rotation_axis_angle({0.f, 1.f, 0.f}, 0.3f);
        const half_turn_case cases[] = {
            {float3x3::identity(), {0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}, {0.f, 2.f, 0.f}},
            {yawed, -yawed.r2, yawed.r1, {0.f, 2.f, 0.f}},
            // About x: the axis points along +x.
            {float3x3::identity(), {0.f, 0.f, -1.f}, {0.f, -1.f, 0.f}, {2.f, 0.f, 0.f}},
        };
        for (const half_turn_case& each : cases)
        {
            unit_physics_rigid_body body;
            EXPECT_FALSE(rotate_to_forward_up(steering_time, limits, each.current, body, each.forward, each.up,
                                              angle::radians_per_degree, true, true));
            expect_near(body.torque, each.expected_torque, 1e-4f);
        }
    }

    TEST(unit_physics_steering_test, turning_stops_within_the_done_angle_and_brakes_to_stop_on_it)
    {
        const unit_physics_move_limits limits = make_steering_limits();
        unit_physics_rigid_body body;
        const float3x3 nearly = float3x3::make_rotation_axis_angle({0.f, 1.f, 0.f}, 0.01f);
        EXPECT_TRUE(rotate_to_forward_up(steering_time, limits, nearly, body, {0.f, 0.f, 1.f}, {0.f, 1.f, 0.f},
                                         angle::radians_per_degree, true, false));
        EXPECT_FALSE(rotate_to_forward_up(steering_time, limits, nearly, body, {0.f, 0.f, 1.f}, {0.f, 1.f, 0.f},
                                          angle::radians_per_degree, false, false));
        EXPECT_EQ(body.torque, float3{});
        // Turning the wrong way at 1 rad/s with 0.04 rad to go (beyond the
        // stopping angle 0.5 / 20 × 1²): the wanted 0.4 rad/s the other way
        // is a speed-up along the goal axis, at the acceleration limit.
        body.angular_velocity = {0.f, 1.f, 0.f};
        body.angular_speed = 1.f;
        const float3x3 current = float3x3::make_rotation_axis_angle({0.f, 1.f, 0.f}, 0.04f);
        rotate_to_forward_up(steering_time, limits, current, body, {0.f, 0.f, 1.f}, {0.f, 1.f, 0.f},
                             angle::radians_per_degree, true, false);
        expect_near(body.torque, {0.f, -2.f, 0.f}, 1e-3f);
    }

    TEST(unit_physics_steering_test, banking_rolls_into_the_turn_but_never_upside_down)
    {
        unit_physics_move_limits limits = make_steering_limits();
        limits.max_bank_angle = 0.5f;
        const float3x3 goal = float3x3::make_rotation_forward_up(normalize({1.f, 0.f, 1.f}), {0.f, 1.f, 0.f});
        const goal_axis_and_angle input{{0.f, 1.f, 0.f}, std::numbers::pi_v<f32> / 4.f};
        const goal_axis_and_angle banked = get_goal_rotation_with_banking(float3x3::identity(), goal, input, limits);
        EXPECT_GT(banked.angle, input.angle);
        EXPECT_GT(dot(banked.axis, input.axis), 0.f);
        EXPECT_GT(std::fabs(banked.axis.x) + std::fabs(banked.axis.z), 0.01f);

        const float3x3 upside_down = float3x3::make_rotation_forward_up({0.f, 0.f, 1.f}, {0.f, -1.f, 0.f});
        const goal_axis_and_angle kept = get_goal_rotation_with_banking(upside_down, goal, input, limits);
        EXPECT_EQ(kept.axis, input.axis);
        EXPECT_EQ(kept.angle, input.angle);
    }

    TEST(unit_physics_steering_test, a_corrupt_rotation_is_reported_with_its_matrices_and_not_turned)
    {
        const unit_physics_move_limits limits = make_steering_limits();
        float3x3 corrupt;
        corrupt.r0 = {2.f, 0.f, 0.f};
        unit_physics_rigid_body body;
        handler_recorder recorder;
        EXPECT_FALSE(rotate_to_forward_up(steering_time, limits, corrupt, body, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f},
                                          angle::radians_per_degree, true, false));
        EXPECT_EQ(body.torque, float3{});
        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        EXPECT_EQ(recorder.alert_texts()[0],
                  "rotation_to_goal_rotation is corrupt.\ncurrent_rotation={ 2, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 }\n"
                  "current_rotation.transpose={ 2, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 }\n"
                  "goal_rotation={ 0, 0, -1 }, { -0, 1, 0 }, { 1, 0, 0 }\n"
                  "rotation_to_goal_rotation={ 0, 0, -2 }, { 0, 1, 0 }, { 1, 0, 0 }");
    }

    TEST(unit_physics_steering_test, a_unit_facing_away_turns_first_unless_it_may_strafe)
    {
        steering_fixture facing_away;
        facing_away.limits.linear_acceleration_angle = 0.5f;
        facing_away.goal.goal_destination_position = {100.0, 0.0, 0.0};
        facing_away.goal.goal_destination_dist_pre_extrapolation = 100.f;
        steering_fixture strafing = facing_away;
        update_go_to_position(facing_away.goal, simulation_tick(0), steering_time, facing_away.context());
        EXPECT_EQ(facing_away.body.force, float3{});
        EXPECT_NE(facing_away.body.torque.y, 0.f);

        strafing.limits.can_strafe_linear = true;
        strafing.limits.strafe_max_linear_speed = 20.f;
        strafing.limits.strafe_max_linear_acceleration = 40.f;
        strafing.limits.strafe_max_linear_distance = 200.f;
        strafing.limits.strafe_start_angle = 0.7f;
        strafing.limits.strafe_stop_angle = 2.4f;
        strafing.limits.strafe_speed_start_angle = 0.7f;
        strafing.limits.strafe_max_start_turning_angle = 0.1f;
        update_go_to_position(strafing.goal, simulation_tick(0), steering_time, strafing.context());
        expect_near(strafing.body.force, {40.f, 0.f, 0.f});
        // Too far round to turn while strafing: the turn is braked instead.
        EXPECT_EQ(strafing.body.torque, float3{});
    }

    TEST(unit_physics_steering_test, a_goal_inside_the_turning_circle_slows_the_unit)
    {
        steering_fixture circling;
        circling.set_velocity({0.f, 0.f, 10.f});
        circling.goal.goal_destination_position = {5.0, 0.0, 2.0};
        circling.goal.goal_destination_dist_pre_extrapolation = 100.f;
        update_go_to_position(circling.goal, simulation_tick(0), steering_time, circling.context());
        // Radius 10 about (10, 0, 0): the goal is inside, so the wanted speed
        // is dist × 0.5 × 1 rad/s and the unit brakes toward it.
        const f32 wanted = std::sqrt(29.f) * 0.5f;
        EXPECT_NEAR(circling.body.force.z, (wanted - 10.f) / steering_time, 1e-3f);

        // Not steering yet (the delay has not passed): full speed ahead, no turn.
        steering_fixture delayed = circling;
        delayed.body = {};
        delayed.set_velocity({0.f, 0.f, 10.f});
        delayed.goal.enable_steering_tick = simulation_tick(30);
        update_go_to_position(delayed.goal, simulation_tick(29), steering_time, delayed.context());
        EXPECT_NEAR(delayed.body.force.z, 15.f, 1e-4f);
        EXPECT_EQ(delayed.body.torque, float3{});
    }

    TEST(unit_physics_steering_test, a_repel_goal_kicks_once_then_only_pushes_away)
    {
        steering_fixture repelled;
        repelled.goal.goal_destination_position = {0.0, 0.0, 10.0};
        repelled.goal.initial_linear_speed = 50.f;
        repelled.goal.external_max_linear_speed = 80.f;
        repelled.goal.external_max_linear_acceleration = 100.f;
        update_repel_from_position(repelled.goal, steering_time, repelled.context());
        EXPECT_EQ(repelled.body.linear_velocity, (float3{0.f, 0.f, -50.f}));
        EXPECT_EQ(repelled.body.force, float3{});
        update_repel_from_position(repelled.goal, steering_time, repelled.context());
        EXPECT_EQ(repelled.body.linear_velocity, (float3{0.f, 0.f, -50.f}));
        expect_near(repelled.body.force, {0.f, 0.f, -100.f});
        EXPECT_FALSE(repelled.goal.is_linear_done);
    }

    TEST(unit_physics_steering_test, an_orbit_with_random_bias_circles_the_other_way)
    {
        steering_fixture orbiting;
        orbiting.transforms.basis.position = {0.0, 0.0, -100.0};
        orbiting.goal.goal_range = 100.f;
        steering_fixture mirrored = orbiting;
        mirrored.goal.random_bias = true;
        update_orbit_position(orbiting.goal, steering_time, orbiting.context());
        update_orbit_position(mirrored.goal, steering_time, mirrored.context());
        expect_near(orbiting.body.force, {15.f, 0.f, 0.f});
        expect_near(mirrored.body.force, {-15.f, 0.f, 0.f});
    }

    TEST(unit_physics_steering_test, attract_stops_inside_its_tolerance_and_brakes_at_ten_times_its_acceleration)
    {
        steering_fixture attracted;
        attracted.goal.goal_destination_position = {0.0, 0.0, 4.0};
        attracted.goal.goal_arrival_tolerance = 5.f;
        update_attract_to_position(attracted.goal, steering_time, attracted.context());
        EXPECT_TRUE(attracted.goal.is_done());

        steering_fixture pulled;
        pulled.set_velocity({0.f, 0.f, 10.f});
        pulled.goal.goal_destination_position = {0.0, 0.0, 4.0};
        pulled.goal.external_max_linear_speed = 2000.f;
        pulled.goal.external_max_linear_acceleration = 10.f;
        update_attract_to_position(pulled.goal, steering_time, pulled.context());
        // Stopping at the goal caps the speed at the distance: 4, from 10.
        expect_near(pulled.body.force, {0.f, 0.f, -60.f}, 1e-3f);
    }
} // namespace velk
