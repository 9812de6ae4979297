#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/checksums/simulation_checksum_quality.h"
#include "game/simulations/units/physics/unit_physics_data_manager.h"
#include "game/simulations/units/physics/unit_physics_real_time_elapsed_generator.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/float3_expectations.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::expect_near;
        using velk::testing::test_world;

        constexpr f32 physics_step_time = 0.1f;

        // A committed test ship at rest whose idle goal does not brake it.
        unit_physics_data& make_free_ship(test_world& world, const double3& position = {})
        {
            unit_physics_data& data = world.create_unit("test_ship", nullptr, nullptr, position)->get_physics_data();
            data.goal.is_goal_stop_stabilizing_enabled = false;
            return data;
        }

        destination make_destination(unit* target)
        {
            destination result;
            result.target = target;
            return result;
        }
    } // namespace

    TEST(unit_physics_step_test, the_rigid_body_integrates_semi_implicitly_and_applies_collision_pushes)
    {
        test_world world;
        unit_physics_data& data = make_free_ship(world);
        data.rigid_body.force = {0.f, 0.f, 10.f};
        data.collision_displacement = {10.f, 0.f, 0.f};
        data.update_rigid_body(world.sim.get_current_tick(), physics_step_time);
        // The new velocity (1) moves the unit in the same step: 0.1 along z;
        // the push moves it by a tenth of itself.
        EXPECT_EQ(data.rigid_body.linear_velocity, (float3{0.f, 0.f, 1.f}));
        EXPECT_EQ(data.rigid_body.linear_acceleration, (float3{0.f, 0.f, 10.f}));
        EXPECT_EQ(data.rigid_body.force, float3{});
        EXPECT_DOUBLE_EQ(data.transforms.basis.position.x, 1.0);
        EXPECT_NEAR(data.transforms.basis.position.z, 0.1, 1e-7);
        EXPECT_EQ(data.collision_displacement, float3{});
    }

    TEST(unit_physics_step_test, an_angular_velocity_turns_the_rotation_by_right_multiplication)
    {
        test_world world;
        unit_physics_data& data = make_free_ship(world);
        data.rigid_body.angular_velocity = {0.f, 0.5f, 0.f};
        data.rigid_body.angular_speed = 0.5f;
        data.update_rigid_body(world.sim.get_current_tick(), physics_step_time);
        // 0.05 rad about the unit's up axis.
        const float3x3 yawed = float3x3::make_rotation_axis_angle({0.f, 1.f, 0.f}, 0.05f);
        expect_near(data.transforms.basis.basis.r0, yawed.r0, 1e-6f);
        expect_near(data.transforms.basis.basis.r1, {0.f, 1.f, 0.f}, 1e-6f);
        expect_near(data.transforms.basis.basis.r2, yawed.r2, 1e-6f);

        // From a pitched start the turn right-multiplies the rotation, the
        // same product the steering's transpose(current) × goal undoes.
        const float3x3 start = float3x3::make_rotation_axis_angle({1.f, 0.f, 0.f}, 0.4f);
        data.transforms.basis.basis = start;
        data.update_rigid_body(world.sim.get_current_tick(), physics_step_time);
        const float3x3 expected = start * yawed;
        expect_near(data.transforms.basis.basis.r0, expected.r0, 1e-6f);
        expect_near(data.transforms.basis.basis.r1, expected.r1, 1e-6f);
        expect_near(data.transforms.basis.basis.r2, expected.r2, 1e-6f);
    }

    TEST(unit_physics_step_test, hyperspace_moves_the_unit_itself_and_ends_exactly_on_its_goal)
    {
        test_world world;
        unit_physics_data& data = make_free_ship(world);
        data.goal.goal_type = unit_physics_goal_type::hyperspace;
        data.goal.is_linear_done = false;
        data.goal.is_angular_done = false;
        data.goal.goal_up = {0.f, 1.f, 0.f};
        data.goal.goal_hyperspace_speed = 1000.f;
        data.goal.goal_destination_position = {0.0, 0.0, 250.0};
        data.rigid_body.force = {5.f, 5.f, 5.f};
        data.collision_displacement = {10.f, 0.f, 0.f};
        data.update_rigid_body(world.sim.get_current_tick(), physics_step_time);
        EXPECT_EQ(data.transforms.basis.position.z, 100.0);
        EXPECT_EQ(data.transforms.basis.position.x, 1.0); // the push still applies
        EXPECT_EQ(data.rigid_body.linear_velocity, (float3{0.f, 0.f, 1000.f}));
        EXPECT_EQ(data.rigid_body.force, float3{});
        EXPECT_FALSE(data.goal.is_linear_done);

        data.goal.goal_destination_position = {1.0, 0.0, 150.0};
        data.update_rigid_body(world.sim.get_current_tick(), physics_step_time);
        EXPECT_EQ(data.transforms.basis.position, (double3{1.0, 0.0, 150.0}));
        EXPECT_EQ(data.rigid_body, unit_physics_rigid_body{});
        EXPECT_TRUE(data.goal.is_done());
        EXPECT_TRUE(data.goal.did_reach_or_pass_goal_position);
    }

    TEST(unit_physics_step_test, a_go_to_goal_within_tolerance_of_a_standing_target_is_done_at_once)
    {
        test_world world;
        unit* const ship = world.create_unit("test_ship");
        unit* const target = world.create_unit("test_ship", nullptr, nullptr, {0.0, 0.0, 15.0});
        unit_physics_data& data = ship->get_physics_data();
        const simulation_tick now = world.sim.get_current_tick();
        data.set_go_to_position_goal(world.sim, *ship, unit_move_segment_id(4), std::nullopt, make_destination(target),
                                     {0.f, 1.f, 0.f}, true, 20.f, 0.3f);
        EXPECT_TRUE(data.goal.is_done());
        EXPECT_EQ(data.goal.move_segment_id, unit_move_segment_id(4));
        EXPECT_EQ(data.goal.enable_steering_tick, simulation_tick(now.value() + 30));

        const std::pair<f32, u32> delays[] = {{0.f, 0}, {0.5f, 50}, {0.3f, 30}};
        for (const auto& [delay, ticks] : delays)
        {
            data.set_go_to_position_goal(world.sim, *ship, unit_move_segment_id(5), std::nullopt,
                                         make_destination(target), {0.f, 1.f, 0.f}, true, 1.f, delay);
            EXPECT_FALSE(data.goal.is_done());
            EXPECT_EQ(data.goal.enable_steering_tick, simulation_tick(now.value() + ticks)) << delay;
        }

        // Scalars given to a setter stay until the goal is cleared.
        unit_physics_move_limits_scalars slow;
        slow.max_linear_speed_scalar = 0.5f;
        data.set_rotate_to_forward_up_goal(world.sim, *ship, unit_move_segment_id(6), slow, {0.f, 0.f, -3.f},
                                           {0.f, 1.f, 0.f}, false);
        EXPECT_EQ(data.goal.goal_forward, (float3{0.f, 0.f, -1.f}));
        EXPECT_EQ(data.move_limits.max_linear_speed, 150.f);
        data.clear_goal(world.sim, *ship);
        EXPECT_EQ(data.move_limits.max_linear_speed, 300.f);
        EXPECT_EQ(data.goal.goal_type, unit_physics_goal_type::none);
        EXPECT_FALSE(data.goal.goal_destination.has_value());
    }

    TEST(unit_physics_step_test, moving_targets_are_led_to_where_the_chaser_can_meet_them)
    {
        test_world world;
        unit* const ship = world.create_unit("test_ship");
        unit* const target = world.create_unit("test_ship", nullptr, nullptr, {0.0, 0.0, 100.0});
        unit_physics_data& data = ship->get_physics_data();
        data.set_go_to_position_goal(world.sim, *ship, unit_move_segment_id(1), std::nullopt, make_destination(target),
                                     {0.f, 1.f, 0.f}, false, 1.f, 0.f);
        const unit_physics_goal_context context{data.move_limits, data.transforms, data.rigid_body};
        struct lead_case
        {
            f32 target_speed;
            f64 expected_z;
        };
        // At 300 a target fleeing at 100 is met after 0.5 s; one fleeing at
        // 1000 never is, so the goal leads by one step.
        const lead_case cases[] = {{100.f, 150.0}, {1000.f, 200.0}};
        for (const lead_case& each : cases)
        {
            target->get_physics_data().rigid_body.linear_velocity = {0.f, 0.f, each.target_speed};
            data.goal.update_destination_position(context, physics_step_time);
            EXPECT_NEAR(data.goal.goal_destination_position.z, each.expected_z, 1e-3);
            EXPECT_EQ(data.goal.goal_destination_dist_pre_extrapolation, 100.f);
            EXPECT_EQ(data.goal.goal_destination_speed, each.target_speed);
        }
    }

    TEST(unit_physics_step_test, reaching_a_goal_fires_its_triggers_once)
    {
        test_world world;
        unit* const ship = world.create_unit("test_ship");
        unit* const target = world.create_unit("test_ship", nullptr, nullptr, {0.0, 0.0, 5.0});
        unit_physics_data& data = ship->get_physics_data();
        data.set_go_to_position_goal(world.sim, *ship, unit_move_segment_id(1), std::nullopt, make_destination(target),
                                     {0.f, 1.f, 0.f}, true, 10.f, 0.f);
        data.move_limits.do_ray_checking_for_reach_or_pass_goal_position = true;
        buff_trigger_recorder recorder;
        unit_physics_data_manager& manager = world.sim.get_unit_physics_data_manager();
        for (u32 step = 0; step < 2; ++step)
        {
            manager.update_physics_data(world.sim, world.sim.get_current_tick(), physics_step_time);
        }
        ASSERT_EQ(recorder.runs.size(), 1u);
        EXPECT_EQ(recorder.runs[0].rfind("on_current_spawner_physics_destination_reached", 0), 0u);
        EXPECT_TRUE(data.goal.prev_did_reach_or_pass_goal_position);
    }

    TEST(unit_physics_step_test, the_reached_ray_catches_a_unit_that_passes_through_its_goal)
    {
        test_world world;
        unit_physics_data& data = make_free_ship(world);
        data.goal.goal_type = unit_physics_goal_type::go_to_position;
        data.goal.did_reach_or_pass_goal_position = false;
        data.goal.goal_destination_position = {0.0, 0.0, 50.0};
        data.goal.goal_arrival_tolerance = 1.f;
        data.move_limits.do_ray_checking_for_reach_or_pass_goal_position = true;
        data.rigid_body.linear_velocity = {0.f, 0.f, 1000.f};
        data.rigid_body.linear_speed = 1000.f;
        data.update_gravity_displacement(physics_step_time);
        data.update_rigid_body(world.sim.get_current_tick(), physics_step_time);
        EXPECT_EQ(data.transforms.basis.position.z, 100.0);
        EXPECT_TRUE(data.goal.did_reach_or_pass_goal_position);
        EXPECT_TRUE(data.goal.was_reached_in_this_step());
    }

    TEST(unit_physics_step_test, ships_chasing_moving_targets_agree_serially_and_in_parallel)
    {
        const auto run = [](bool is_parallel) {
            test_world world;
            world.set_parallel(is_parallel);
            std::vector<unit*> ships;
            for (int i = 0; i < 5; ++i)
            {
                ships.push_back(world.create_unit("test_ship", nullptr, nullptr, {400.0 * i, 30.0 * i, 0.0}));
            }
            for (std::size_t i = 0; i < ships.size(); ++i)
            {
                ships[i]->get_physics_data().set_go_to_position_goal(
                    world.sim, *ships[i], unit_move_segment_id(1), std::nullopt,
                    make_destination(ships[(i + 1) % ships.size()]), {0.f, 1.f, 0.f}, false, 5.f, 0.f);
            }
            world.run_ticks(300);
            std::vector<u32> checksums;
            for (unit* ship : ships)
            {
                checksums.push_back(make_checksum(ship->get_physics_data(), simulation_checksum_quality::full));
            }
            return std::make_pair(checksums, ships[0]->get_transform().position);
        };
        const auto serial = run(false);
        const auto parallel = run(true);
        EXPECT_EQ(serial.first, parallel.first);
        // They did move.
        EXPECT_NE(serial.second, (double3{0.0, 0.0, 0.0}));
    }

    TEST(unit_physics_step_test, the_real_time_generator_reports_the_fraction_of_a_step_without_pauses)
    {
        unit_physics_data_manager manager;
        constexpr i64 start = 1'000'000'000;
        constexpr i64 ms = 1'000'000;
        manager.set_last_update(simulation_tick(10), start);
        struct elapsed_case
        {
            f32 time_scale;
            i64 elapsed;
            f32 fraction;
        };
        const elapsed_case cases[] = {{1.f, 50 * ms, 0.5f}, {1.f, 150 * ms, 1.f}, {2.f, 25 * ms, 0.5f}};
        for (const elapsed_case& each : cases)
        {
            unit_physics_real_time_elapsed_generator generator;
            generator.update(manager, each.time_scale, false, start + each.elapsed);
            EXPECT_FLOAT_EQ(generator.get_elapsed_fraction(), each.fraction);
            EXPECT_FLOAT_EQ(generator.get_elapsed_time(), each.fraction * 0.1f);
        }

        // A 30 ms pause within the step does not count once the game resumes.
        unit_physics_real_time_elapsed_generator paused;
        paused.update(manager, 1.f, true, start + 10 * ms);
        paused.update(manager, 1.f, true, start + 40 * ms);
        EXPECT_EQ(paused.get_elapsed_fraction(), 0.f);
        paused.update(manager, 1.f, false, start + 60 * ms);
        EXPECT_FLOAT_EQ(paused.get_elapsed_fraction(), 0.3f);
        // The next step forgets the pause.
        manager.set_last_update(simulation_tick(20), start + 100 * ms);
        paused.update(manager, 1.f, false, start + 160 * ms);
        EXPECT_FLOAT_EQ(paused.get_elapsed_fraction(), 0.6f);

        unit_physics_data_manager never_stepped;
        unit_physics_real_time_elapsed_generator unset;
        unset.update(never_stepped, 1.f, false, start);
        EXPECT_EQ(unset.get_elapsed_time(), 0.f);
        EXPECT_TRUE(unset.is_set());
    }
} // namespace velk
