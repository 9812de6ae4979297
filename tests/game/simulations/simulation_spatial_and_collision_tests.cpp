#include "game/simulations/simulation.h"
#include "game/simulations/simulation_weapon_firing.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/spatial/unit_spatial_and_collision_manager.h"
#include "game/simulations/weapons/weapon.h"
#include "tests/game/test_world/profile_zone_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <utility>

namespace velk
{
    namespace
    {
        using velk::testing::profile_zone_recorder;
        using velk::testing::test_world;

        TEST(simulation_collision_test, pushes_are_applied_in_displacer_then_displaced_id_order_whoever_added_them)
        {
            test_world world;
            unit* const ships[4] = {world.create_unit("test_ship"), world.create_unit("test_ship"),
                                    world.create_unit("test_ship"), world.create_unit("test_ship")};
            unit* const asteroid = world.create_unit("test_asteroid");
            // Float sums that only the id order gives: (1e8 - 1e8) + 1 = 1,
            // any other order of these three loses the 1.
            const std::vector<collision_displacement> proposals = {
                {ships[3], ships[0], {1.f, 0.f, 0.f}},   {ships[0], asteroid, {5.f, 0.f, 0.f}},
                {ships[2], ships[0], {-1e8f, 0.f, 0.f}}, {ships[1], ships[0], {1e8f, 0.f, 0.f}},
                {ships[0], ships[1], {0.f, 2.f, 0.f}},
            };
            unit_spatial_and_collision_manager& manager = world.sim.get_spatial_and_collision_manager();
            tbb::parallel_for(std::size_t{0}, proposals.size(),
                              [&](std::size_t i) { manager.add_collision_displacement(proposals[i]); });
            profile_zone_recorder zones;
            manager.process_collision_displacements(world.sim);
            EXPECT_EQ(ships[0]->get_physics_data().collision_displacement, (float3{1.f, 0.f, 0.f}));
            EXPECT_EQ(ships[1]->get_physics_data().collision_displacement, (float3{0.f, 2.f, 0.f}));
            const std::vector<std::string> all = zones.all_zones();
            // Every record is told to the hooks, also the asteroid's, which
            // has no physics and is never pushed.
            EXPECT_EQ(std::count(all.begin(), all.end(), "on_current_spawner_collision_detected"), 5);
            EXPECT_TRUE(manager.get_collision_displacements().empty());
        }

        TEST(simulation_collision_test, the_phase_locks_around_the_wells_also_when_there_are_none)
        {
            test_world world;
            const std::vector<unit*> wells = {world.place_gravity_well({}),
                                              world.place_gravity_well({900.0, 0.0, 0.0})};
            for (const bool is_parallel : {true, false})
            {
                world.set_parallel(is_parallel);
                for (const std::vector<unit*>& bucket : {wells, std::vector<unit*>{}})
                {
                    profile_zone_recorder zones;
                    tbb::task_arena arena(1);
                    arena.execute([&] { world.sim.update_unit_spatial_and_collision(bucket); });
                    const std::vector<std::string> all = zones.all_zones();
                    EXPECT_EQ(std::count(all.begin(), all.end(), "update_gravity_wells_range"),
                              is_parallel && !bucket.empty() ? 1 : 0);
                    EXPECT_EQ(all.front(),
                              is_parallel ? "update_gravity_wells_parallel" : "update_gravity_wells_serial");
                    EXPECT_EQ(std::count(all.begin(), all.end(), "process_collision_displacements"), 1);
                    EXPECT_FALSE(world.sim.is_random_stream_locked());
                }
            }
        }

        TEST(simulation_spatial_statistics_test,
             the_sample_variances_choose_the_axis_with_the_same_bits_at_every_thread_count)
        {
            test_world world;
            std::vector<unit*> small;
            for (const double x : {0.0, 2.0, 4.0})
            {
                small.push_back(world.create_unit("test_asteroid", nullptr, nullptr, {x, 0.0, 0.0}));
            }
            const spatial_sample_variance variance = compute_spatial_sample_variance(small, false);
            EXPECT_EQ(variance.x, 4.0);
            EXPECT_EQ(variance.y, 0.0);
            EXPECT_EQ(choose_sweep_axis(variance), 0u);
            EXPECT_EQ(choose_sweep_axis({1.0, 1.0}), 0u);
            EXPECT_EQ(choose_sweep_axis({1.0, 1.5}), 2u);
            EXPECT_EQ(compute_spatial_sample_variance({small[0]}, true).x, 0.0);

            // Values whose sum depends on the order it is taken in.
            std::vector<unit*> many;
            for (int i = 0; i < 3'000; ++i)
            {
                const double x = (i % 3 == 0 ? 1e12 : 0.1) * (i % 2 == 0 ? 1.0 : -1.0) + i * 1e-3;
                many.push_back(world.create_unit("test_asteroid", nullptr, nullptr, {x, 0.0, 1.0 / (i + 1)}));
            }
            const spatial_sample_variance serial = compute_spatial_sample_variance(many, false);
            for (const int threads : {1, 2, 8})
            {
                tbb::task_arena arena(threads);
                spatial_sample_variance parallel;
                arena.execute([&] { parallel = compute_spatial_sample_variance(many, true); });
                EXPECT_EQ(std::pair(parallel.x, parallel.y), std::pair(serial.x, serial.y)) << threads;
            }
        }

        TEST(simulation_weapon_firing_test, due_requests_fire_at_targets_still_in_the_owners_well_others_drop)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const other_well = world.place_gravity_well({9'000.0, 0.0, 0.0});
            unit* const owner = world.create_unit("test_ship", well);
            unit* const target = world.create_unit("test_ship", well);
            unit* const away = world.create_unit("test_ship", other_well);
            unit* const gone = world.create_unit("test_ship", well);
            const entity_id gone_id = gone->get_id();
            world.sim.get_units().stage_release_unit(*gone);
            world.commit();
            const weapon_definition definition{resource_id("gun"), {}};
            weapon gun(definition);
            gun.owner_unit = owner;
            gun.fire_at_target_requests = {{1.0, gone_id, 1.f},
                                           {1.0, away->get_id(), 2.f},
                                           {2.0, target->get_id(), 3.f},
                                           {1.0, target->get_id(), 4.f},
                                           {0.5, target->get_id(), 5.f}};
            std::vector<std::pair<unit*, f32>> fired;
            fire_due_weapon_requests(gun, 1.0, world.sim.get_units(),
                                     [&fired](unit& shot_at, f32 distance) { fired.emplace_back(&shot_at, distance); });
            EXPECT_EQ(fired, (std::vector<std::pair<unit*, f32>>{{target, 4.f}, {target, 5.f}}));
            ASSERT_EQ(gun.fire_at_target_requests.size(), 1u);
            EXPECT_EQ(gun.fire_at_target_requests[0].distance_to_target, 3.f);
        }
    } // namespace
} // namespace velk
