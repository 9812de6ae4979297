#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_parallel_section.h"
#include "game/simulations/simulation_passes.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_data.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/profile_zone_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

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
            run_parallel_section(world.sim, 4, [&world](u64 begin, u64 end) {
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
            run_parallel_section(world.sim, 0, [&calls](u64, u64) { ++calls; });
            EXPECT_EQ(calls, 0);
            EXPECT_FALSE(world.sim.is_random_stream_locked());

            // A section inside a section is refused even when it has nothing
            // to run: the empty one takes the lock too.
            handler_recorder recorder;
            world.sim.lock_random_stream();
            run_parallel_section(world.sim, 0, [&calls](u64, u64) { ++calls; });
            EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"!_is_random_stream_locked"}));
            world.sim.unlock_random_stream();
        }

        TEST(simulation_parallel_test, every_element_of_a_range_runs_once)
        {
            test_world world;
            std::vector<std::atomic<int>> counts(1000);
            run_parallel_section(world.sim, counts.size(), [&counts](u64 begin, u64 end) {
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
                run_simulation_pass(world.sim, "parallel", "serial", is_parallel, units, [&](unit* each) {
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
