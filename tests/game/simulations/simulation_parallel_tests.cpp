#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_gravity_well_passes.h"
#include "game/simulations/simulation_parallel_section.h"
#include "game/simulations/simulation_passes.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_data.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_without_physics_data.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/profile_zone_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        TEST(simulation_parallel_test, a_draw_from_the_simulations_stream_inside_a_parallel_section_asserts)
        {
            test_world world;
            handler_recorder recorder;
            run_parallel_section(world.sim, 4, simulation_partitioner::automatic, nullptr,
                                 [&world](u64 begin, u64 end) {
                                     for (u64 i = begin; i < end; ++i)
                                     {
                                         world.sim.get_random_stream();
                                     }
                                 });
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>(4, "!_is_random_stream_locked"));
            EXPECT_FALSE(world.sim.is_random_stream_locked());
            recorder.clear();
            world.sim.get_random_stream();
            EXPECT_TRUE(recorder.assert_texts().empty());
        }

        TEST(simulation_parallel_test, an_empty_range_runs_no_body_but_still_locks_and_unlocks)
        {
            test_world world;
            std::atomic<int> calls = 0;
            run_parallel_section(world.sim, 0, simulation_partitioner::automatic, nullptr,
                                 [&calls](u64, u64) { ++calls; });
            EXPECT_EQ(calls, 0);
            EXPECT_FALSE(world.sim.is_random_stream_locked());

            // A section inside a section is refused even when it has nothing
            // to run: the empty one takes the lock too.
            handler_recorder recorder;
            world.sim.lock_random_stream();
            run_parallel_section(world.sim, 0, simulation_partitioner::automatic, nullptr,
                                 [&calls](u64, u64) { ++calls; });
            EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"!_is_random_stream_locked"}));
            world.sim.unlock_random_stream();
        }

        TEST(simulation_parallel_test, every_element_of_a_range_runs_once)
        {
            test_world world;
            std::vector<std::atomic<int>> counts(1000);
            run_parallel_section(world.sim, counts.size(), simulation_partitioner::automatic, nullptr,
                                 [&counts](u64 begin, u64 end) {
                                     for (u64 i = begin; i < end; ++i)
                                     {
                                         ++counts[i];
                                     }
                                 });
            for (const std::atomic<int>& count : counts)
            {
                EXPECT_EQ(count, 1);
            }
        }

        TEST(simulation_parallel_test, the_static_partitioner_cuts_one_contiguous_chunk_per_arena_thread)
        {
            test_world world;
            for (const int threads : {1, 2, 8})
            {
                SCOPED_TRACE(threads);
                std::mutex mutex;
                std::vector<std::pair<u64, u64>> chunks;
                velk::testing::profile_zone_recorder zones;
                tbb::task_arena arena(threads);
                arena.execute([&] {
                    run_parallel_section(world.sim, 100, simulation_partitioner::static_chunks, "chunk",
                                         [&](u64 begin, u64 end) {
                                             const std::lock_guard<std::mutex> lock(mutex);
                                             chunks.emplace_back(begin, end);
                                         });
                });
                std::sort(chunks.begin(), chunks.end());
                ASSERT_EQ(chunks.size(), static_cast<std::size_t>(threads));
                for (std::size_t i = 0; i < chunks.size(); ++i)
                {
                    EXPECT_EQ(chunks[i].first, i == 0 ? 0u : chunks[i - 1].second);
                }
                EXPECT_EQ(chunks.back().second, 100u);
                const std::vector<std::string> all = zones.all_zones();
                EXPECT_EQ(std::count(all.begin(), all.end(), "chunk"), threads);
                EXPECT_EQ(zones.open_zone_count(), 0);
            }
        }

        TEST(simulation_parallel_test, an_empty_phase_takes_the_lock_makes_no_task_and_still_commits)
        {
            test_world world;
            world.set_parallel(true);
            velk::testing::profile_zone_recorder zones;
            world.sim.update_unit_orders();
            world.sim.update_unit_move();
            EXPECT_EQ(
                zones.all_zones(),
                (std::vector<std::string>{"update_unit_orders", "update_unit_orders_parallel", "commit_staged_orders",
                                          "update_cached_thread_safe_info", "update_unit_move",
                                          "update_move_segments_parallel", "unit_move_commits"}));
            EXPECT_FALSE(world.sim.is_random_stream_locked());

            // The lock is taken over nothing as well: a section entered while
            // it is held is refused.
            handler_recorder recorder;
            world.sim.lock_random_stream();
            world.sim.update_unit_ai();
            EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"!_is_random_stream_locked"}));
            world.sim.unlock_random_stream();

            // The serial twin takes no lock and opens no chunk zone.
            world.set_parallel(false);
            world.create_unit("test_ship");
            zones.clear();
            recorder.clear();
            world.sim.lock_random_stream();
            world.sim.update_unit_ai();
            world.sim.unlock_random_stream();
            EXPECT_TRUE(recorder.assert_texts().empty());
            EXPECT_EQ(zones.all_zones(),
                      (std::vector<std::string>{"update_unit_ai", "update_unit_ai_parallel_serial"}));
        }

        TEST(simulation_parallel_test, the_physics_step_moves_units_by_their_displacement_in_both_twins)
        {
            for (const bool is_parallel : {true, false})
            {
                SCOPED_TRACE(is_parallel);
                test_world world;
                world.set_parallel(is_parallel);
                unit* const ship = world.create_unit("test_ship", nullptr, nullptr, {10.0, 0.0, 0.0});
                unit* const asteroid = world.create_unit("test_asteroid", nullptr, nullptr, {0.0, 0.0, 30.0});
                unit_physics_data& data = ship->get_physics_data();
                data.gravity_well_displacement = {2.f, 0.f, -1.f};
                velk::testing::profile_zone_recorder zones;
                world.sim.update_unit_physics();
                EXPECT_EQ(data.transforms.basis.position, (double3{12.0, 0.0, -1.0}));
                EXPECT_EQ(data.transforms.previous_basis.position, (double3{10.0, 0.0, 0.0}));
                EXPECT_EQ(data.transforms.basis_velocity, (float3{2.f / 0.1f, 0.f, -1.f / 0.1f}));
                EXPECT_EQ(data.gravity_well_displacement, float3{});
                // A unit without physics and without displacement keeps its
                // place at zero velocity.
                EXPECT_EQ(asteroid->get_position(), (double3{0.0, 0.0, 30.0}));
                EXPECT_EQ(asteroid->get_tick_transforms().basis_velocity, float3{});
                EXPECT_FALSE(world.sim.is_random_stream_locked());
                const std::vector<std::string> all = zones.all_zones();
                for (const char* pass :
                     {"update_physics_gravity_displacement", "update_physics_goal_position",
                      "update_physics_rigid_body_and_collision_displacement", "update_basis_velocity"})
                {
                    EXPECT_EQ(std::count(all.begin(), all.end(), pass), is_parallel ? 1 : 0) << pass;
                }
                EXPECT_EQ(std::count(all.begin(), all.end(),
                                     is_parallel ? "update_physics_data_parallel" : "update_physics_data_serial"),
                          1);
            }
        }

        TEST(simulation_parallel_test, the_physics_step_skips_free_slots_and_over_no_blocks_makes_no_task)
        {
            test_world world;
            velk::testing::profile_zone_recorder zones;
            world.sim.get_unit_physics_data_manager().update_physics_data(world.sim, world.sim.get_current_tick(),
                                                                          0.1f);
            EXPECT_EQ(zones.all_zones(), std::vector<std::string>{"update_physics_data_parallel"});
            EXPECT_FALSE(world.sim.is_random_stream_locked());

            // The released ship's slot is free in the block the kept one
            // shares; only the kept one's record moves.
            unit* const released = world.create_unit("test_ship", nullptr, nullptr, {1.0, 0.0, 0.0});
            unit* const kept = world.create_unit("test_ship", nullptr, nullptr, {2.0, 0.0, 0.0});
            world.sim.get_units().stage_release_unit(*released);
            world.commit();
            kept->get_physics_data().gravity_well_displacement = {1.f, 0.f, 0.f};
            world.sim.get_unit_physics_data_manager().update_physics_data(world.sim, world.sim.get_current_tick(),
                                                                          0.1f);
            EXPECT_EQ(kept->get_position(), (double3{3.0, 0.0, 0.0}));
            EXPECT_EQ(world.sim.get_unit_physics_data_manager().get_live_count(), 1u);
        }

        TEST(simulation_parallel_test, a_well_carries_its_units_only_while_it_orbits_something)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const ship = world.create_unit("test_ship", well);
            unit* const asteroid = world.create_unit("test_asteroid", well);
            add_gravity_well_displacement_to_units(*well);
            EXPECT_EQ(ship->get_physics_data().gravity_well_displacement, float3{});
            EXPECT_EQ(asteroid->get_without_physics_data()->gravity_well_displacement, float3{});

            add_gravity_well_displacement_to_units({1.f, 2.f, 3.f}, {ship}, {asteroid});
            add_gravity_well_displacement_to_units({1.f, 0.f, 0.f}, {ship}, {});
            EXPECT_EQ(ship->get_physics_data().gravity_well_displacement, (float3{2.f, 2.f, 3.f}));
            EXPECT_EQ(asteroid->get_without_physics_data()->gravity_well_displacement, (float3{1.f, 2.f, 3.f}));
            // Applied and cleared by the step.
            world.sim.update_unit_physics();
            EXPECT_EQ(asteroid->get_position(), (double3{1.0, 2.0, 3.0}));
            EXPECT_EQ(asteroid->get_without_physics_data()->gravity_well_displacement, float3{});
        }

        TEST(simulation_parallel_test, a_well_status_change_is_recorded_also_from_present_to_absent)
        {
            std::optional<u32> status = 3u;
            std::optional<u32> previous;
            u64 time = 0;
            bool is_changed = false;
            const gravity_well_player_status_fields<u32> fields{status, previous, time, is_changed};
            EXPECT_FALSE(apply_gravity_well_player_status(fields, std::optional<u32>(3u), 10));
            EXPECT_EQ(previous, std::nullopt);
            EXPECT_EQ(time, 0u);
            EXPECT_FALSE(is_changed);
            EXPECT_TRUE(apply_gravity_well_player_status(fields, std::optional<u32>(), 20));
            EXPECT_EQ(status, std::nullopt);
            EXPECT_EQ(previous, std::optional<u32>(3u));
            EXPECT_EQ(time, 20u);
            EXPECT_TRUE(is_changed);
            EXPECT_TRUE(apply_gravity_well_player_status(fields, std::optional<u32>(5u), 30));
            EXPECT_EQ(status, std::optional<u32>(5u));
            EXPECT_EQ(previous, std::nullopt);
        }

        TEST(simulation_parallel_test, parallel_ai_pass_1_runs_by_ascending_id_whatever_order_pass_0_finished_in)
        {
            test_world world;
            std::vector<player*> players;
            for (u16 i = 0; i < 10; ++i)
            {
                players.push_back(world.add_player(i));
            }
            // The bucket in reverse id order, as if filled that way.
            const std::vector<player*> bucket(players.rbegin(), players.rend());
            for (const bool is_parallel : {true, false})
            {
                std::mutex mutex;
                std::vector<std::string> passes;
                run_player_ai_passes(
                    world.sim, is_parallel, bucket,
                    [&](player& each) {
                        const std::lock_guard<std::mutex> lock(mutex);
                        passes.push_back(fmt::format("0:{}", each.get_id()));
                        return each.get_id().value() % 3 == 0;
                    },
                    [&](player& each) {
                        EXPECT_TRUE(world.sim.get_random_stream().is_valid());
                        passes.push_back(fmt::format("1:{}", each.get_id()));
                    });
                if (is_parallel)
                {
                    // All first passes, then the second ones in id order.
                    ASSERT_EQ(passes.size(), 14u);
                    EXPECT_EQ(std::vector<std::string>(passes.begin() + 10, passes.end()),
                              (std::vector<std::string>{"1:0", "1:3", "1:6", "1:9"}));
                }
                else
                {
                    EXPECT_EQ(std::vector<std::string>(passes.begin(), passes.begin() + 3),
                              (std::vector<std::string>{"0:9", "1:9", "0:8"}));
                }
            }
        }

        TEST(simulation_parallel_test, the_serial_twins_run_the_same_bodies_in_list_order)
        {
            test_world world;
            std::vector<unit*> units;
            for (int i = 0; i < 8; ++i)
            {
                units.push_back(world.create_unit("test_ship"));
            }
            for (const bool is_parallel : {true, false})
            {
                velk::testing::profile_zone_recorder zones;
                std::mutex mutex;
                std::vector<unit*> visited;
                const simulation_pass_shape shape = {"parallel", "serial", nullptr,
                                                     simulation_partitioner::static_chunks};
                run_simulation_pass(world.sim, shape, is_parallel, units, [&](unit* each) {
                    const std::lock_guard<std::mutex> lock(mutex);
                    visited.push_back(each);
                });
                if (!is_parallel)
                {
                    EXPECT_EQ(visited, units);
                }
                std::sort(visited.begin(), visited.end());
                std::vector<unit*> sorted = units;
                std::sort(sorted.begin(), sorted.end());
                EXPECT_EQ(visited, sorted);
                EXPECT_EQ(zones.zones(), std::vector<std::string>{is_parallel ? "parallel" : "serial"});
            }
        }

        TEST(simulation_parallel_test, serial_and_parallel_worlds_stay_the_same)
        {
            // The same galaxy ticked with every switch on and every switch
            // off ends in the same state.
            const auto run = [](bool is_parallel) {
                test_world world;
                world.set_parallel(is_parallel);
                unit* const a = world.place_gravity_well({0.0, 0.0, 0.0});
                unit* const b = world.place_gravity_well({500.0, 0.0, 0.0});
                world.place_planet(a, {10.0, 0.0, 0.0});
                world.place_lane(a, b);
                for (int i = 0; i < 30; ++i)
                {
                    world.create_unit("test_ship", i % 2 == 0 ? a : b);
                }
                world.run_ticks(300);
                std::vector<galaxy_transform> transforms;
                for (const unit* each : world.sim.get_units().get_all_units())
                {
                    transforms.push_back(each->get_transform());
                }
                return std::pair{transforms, world.sim.peek_random_stream()};
            };
            EXPECT_EQ(run(true), run(false));
        }

        TEST(simulation_parallel_test, a_counter_clockwise_fixture_turns_the_other_way_at_the_same_speed)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const clockwise = world.place_planet(well, {10.0, 0.0, 0.0});
            unit* const counter_clockwise = world.place_planet(well, {20.0, 0.0, 0.0});
            for (unit* fixture : {clockwise, counter_clockwise})
            {
                gravity_well_fixture_data& data = *fixture->get_gravity_well_fixture_data();
                data._rotation_axis = {0.f, 1.f, 0.f};
                data.axis_rotation_speed = 1.f;
            }
            counter_clockwise->get_gravity_well_fixture_data()->axis_rotation_direction_is_clockwise = false;
            world.sim.process_rotation_of_child_fixtures_block(0.5f, world.sim.get_units()._gravity_wells, 0, 1);
            const float3x3 turned = clockwise->get_transform().basis;
            const float3x3 turned_back = counter_clockwise->get_transform().basis;
            const float3x3 expected = float3x3::make_rotation_axis_angle({0.f, 1.f, 0.f}, 0.5f).orthonormalize();
            const float3x3 expected_back = float3x3::make_rotation_axis_angle({0.f, 1.f, 0.f}, -0.5f).orthonormalize();
            EXPECT_EQ(turned, expected);
            EXPECT_EQ(turned_back, expected_back);
            EXPECT_EQ(clockwise->get_tick_transforms().previous_basis.basis, float3x3{});
        }

        TEST(simulation_formations_test, creates_the_two_formation_types_and_refuses_others)
        {
            test_world world;
            simulation_formations& formations = world.sim.get_units().get_formations();
            formation* const ships = formations.create_formation(0);
            formation* const strikecraft = formations.create_formation(1);
            ASSERT_NE(ships, nullptr);
            ASSERT_NE(strikecraft, nullptr);
            EXPECT_EQ(ships->get_id(), entity_id(0));
            EXPECT_EQ(strikecraft->get_id(), entity_id(1));
            EXPECT_EQ(ships->get_definition()->get_id().get_text(), "formation_default");
            // Ids 0 and 1 sit in buckets 0 and 1 of the second's hundred.
            EXPECT_EQ(formations.get_update_buckets().get_bucket_for_tick(simulation_tick(101)),
                      std::vector<formation*>{strikecraft});

            handler_recorder recorder;
            EXPECT_EQ(formations.create_formation(2), nullptr);
            EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"false", "formation != nullptr"}));
            recorder.clear();
            EXPECT_EQ(formations.create_formation(7), nullptr);
            EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"formation != nullptr"}));
            EXPECT_EQ(formations.get_registry().get_entities().size(), 2u);

            // After the first tick only the tick thread may create one.
            world.run_tick();
            recorder.clear();
            std::thread([&formations] { formations.create_formation(0); }).join();
            EXPECT_EQ(recorder.assert_texts().front(), "_simulation.is_in_execute_tick_thread()");
        }
    } // namespace
} // namespace velk
