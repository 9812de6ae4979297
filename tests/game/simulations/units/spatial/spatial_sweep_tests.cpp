#include "engine/random/random_stream.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/spatial/unit_spatial_and_collision_manager.h"
#include "game/simulations/units/spatial/unit_spatial_functions.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/weapons/weapon.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>

#include <set>
#include <utility>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using spatial_pair = std::pair<u32, u32>;

        // Every pair of units whose projected boxes overlap, by looking at
        // all of them.
        std::set<spatial_pair> brute_force_pairs(const std::vector<unit*>& units)
        {
            std::set<spatial_pair> pairs;
            for (u64 i = 0; i < units.size(); ++i)
            {
                for (u64 j = i + 1; j < units.size(); ++j)
                {
                    const spatial_aabb& a = units[i]->get_spatial_data().projected_collision_aabb;
                    const spatial_aabb& b = units[j]->get_spatial_data().projected_collision_aabb;
                    bool overlap = true;
                    for (const auto& [a_min, a_max, b_min, b_max] :
                         {std::tuple{a.min_vertex.x, a.max_vertex.x, b.min_vertex.x, b.max_vertex.x},
                          std::tuple{a.min_vertex.y, a.max_vertex.y, b.min_vertex.y, b.max_vertex.y},
                          std::tuple{a.min_vertex.z, a.max_vertex.z, b.min_vertex.z, b.max_vertex.z}})
                    {
                        overlap =
                            overlap && static_cast<f32>(b_min - a_max) <= 0.f && static_cast<f32>(a_min - b_max) <= 0.f;
                    }
                    if (overlap)
                    {
                        const u32 x = units[i]->get_id().raw_value();
                        const u32 y = units[j]->get_id().raw_value();
                        pairs.insert({std::min(x, y), std::max(x, y)});
                    }
                }
            }
            return pairs;
        }

        // The pairs the sweep listed; a pair listed twice fails.
        std::set<spatial_pair> swept_pairs(const std::vector<unit*>& units)
        {
            std::set<spatial_pair> pairs;
            for (unit* a : units)
            {
                for (unit* b : a->get_spatial_data().get_potential_units_to_displace())
                {
                    EXPECT_TRUE(can_displace(*a, *b));
                    const u32 x = a->get_id().raw_value();
                    const u32 y = b->get_id().raw_value();
                    EXPECT_TRUE(pairs.insert({std::min(x, y), std::max(x, y)}).second) << x << " " << y;
                }
            }
            return pairs;
        }

        std::vector<unit*> well_units(unit* well)
        {
            return well->get_gravity_well_data()->get_spatial_data()._spatial_units;
        }
    } // namespace

    TEST(spatial_sweep_test, finds_every_overlapping_pair_once_on_either_axis)
    {
        test_world world;
        struct spread
        {
            double x;
            double z;
            bool equal_minima;
            u32 axis;
        };
        // Along x, along z, and in eight columns of equal x minima.
        for (const spread& each :
             {spread{600.0, 40.0, false, 0}, spread{40.0, 600.0, false, 2}, spread{300.0, 300.0, true, 2}})
        {
            unit* const well = world.place_gravity_well({});
            random_stream stream(7);
            for (int i = 0; i < 80; ++i)
            {
                const double x = each.equal_minima ? 20.0 * (i % 8) : stream.next_float(0.f, 1.f) * each.x;
                const double z = stream.next_float(0.f, 1.f) * each.z;
                world.create_unit("test_ship", well, nullptr, {x, stream.next_float(-5.f, 5.f), z});
            }
            for (const bool is_parallel : {false, true})
            {
                tbb::task_arena arena(is_parallel ? 4 : 1);
                arena.execute([&] { update_gravity_well_spatial_data(world.sim, *well, is_parallel); });
                const std::vector<unit*> units = well_units(well);
                ASSERT_EQ(units.size(), 80u);
                const std::set<spatial_pair> expected = brute_force_pairs(units);
                EXPECT_FALSE(expected.empty());
                EXPECT_EQ(swept_pairs(units), expected);
                for (u64 i = 0; i < units.size(); ++i)
                {
                    EXPECT_EQ(units[i]->get_spatial_data().start_sweep_index, i);
                    EXPECT_TRUE(units[i]->get_spatial_data().is_valid);
                }
            }
            const u32 axis = choose_sweep_axis(compute_spatial_sample_variance(well_units(well), false));
            EXPECT_EQ(axis, each.axis);
        }
    }

    TEST(spatial_sweep_test, touching_boxes_pair_and_boxes_apart_do_not)
    {
        for (const auto& [gap, is_pair] : {std::pair{20.0, true}, std::pair{20.001, false}})
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const a = world.create_unit("test_ship", well, nullptr, {0.0, 0.0, 0.0});
            unit* const b = world.create_unit("test_ship", well, nullptr, {gap, 0.0, 0.0});
            update_gravity_well_spatial_data(world.sim, *well, false);
            // Equal in all but the id: the greater id pushes.
            EXPECT_EQ(b->get_spatial_data().get_potential_units_to_displace(),
                      is_pair ? std::vector<unit*>{a} : std::vector<unit*>{});
            EXPECT_TRUE(a->get_spatial_data().get_potential_units_to_displace().empty());
        }
        test_world world;
        unit* const well = world.place_gravity_well({});
        unit* const alone = world.create_unit("test_ship", well, nullptr, {5.0, 0.0, 5.0});
        EXPECT_EQ(update_gravity_well_spatial_data(world.sim, *well, true), (std::vector<unit*>{alone}));
        EXPECT_TRUE(alone->get_spatial_data().get_potential_units_to_displace().empty());
        EXPECT_EQ(alone->get_spatial_data().spatial_sphere.center, (float3{5.f, 0.f, 5.f}));
    }

    TEST(spatial_sweep_test, a_moving_unit_reaches_a_tenth_of_a_second_ahead)
    {
        test_world world;
        unit* const well = world.place_gravity_well({});
        unit* const mover = world.create_unit("test_ship", well, nullptr, {0.0, 0.0, 0.0});
        unit* const ahead = world.create_unit("test_ship", well, nullptr, {0.0, 0.0, 45.0});
        mover->get_physics_data().rigid_body.linear_velocity = {0.f, 0.f, 300.f};
        update_gravity_well_spatial_data(world.sim, *well, false);
        const spatial_aabb& box = mover->get_spatial_data().projected_collision_aabb;
        EXPECT_EQ(box.min_vertex.z, -10.0);
        EXPECT_EQ(box.max_vertex.z, 40.0);
        EXPECT_EQ(swept_pairs(well_units(well)),
                  (std::set<spatial_pair>{{mover->get_id().raw_value(), ahead->get_id().raw_value()}}));
    }

    TEST(spatial_sweep_test, dead_units_linger_for_their_collision_time)
    {
        EXPECT_EQ(get_last_colliding_tick(100, 0.5f), 150u);
        EXPECT_EQ(get_last_colliding_tick(100, 0.f), 100u);
        // 99.99999 ticks a second, rounded up.
        EXPECT_EQ(get_last_colliding_tick(0, 0.01f), 1u);
        EXPECT_EQ(get_last_colliding_tick(7, std::numeric_limits<f32>::quiet_NaN()), 7u);
    }

    TEST(spatial_data_test, weapons_reach_a_cube_and_the_cells_of_the_owners_enemy_grid)
    {
        test_world world;
        player* const owner = world.add_player(0);
        unit* const well = world.place_gravity_well({});
        const weapon_definition& gun =
            velk::testing::test_world_data::get().factories().weapon.get_definition(resource_id("weapon_default"));
        const auto arm = [&](unit& armed, f32 range) {
            weapon* const made =
                world.sim.get_weapons().try_create_entity(&gun, world.sim.get_weapons().allocate_entity_id());
            made->owner_unit = &armed;
            made->range = range;
            armed.get_weapons().add_weapon(made);
            armed.get_weapons().set_max_range_weapon(made);
        };
        unit* const wide = world.create_unit("test_ship", well, owner, {100.0, 0.0, -100.0});
        unit* const narrow = world.create_unit("test_ship", well, owner, {100.0, 0.0, -100.0});
        unit* const unowned = world.create_unit("test_ship", well, nullptr, {100.0, 0.0, -100.0});
        unit* const unarmed = world.create_unit("test_ship", well, owner, {0.0, 0.0, 0.0});
        arm(*wide, 150.f);
        arm(*narrow, 50.f);
        arm(*unowned, 50.f);
        update_gravity_well_spatial_data(world.sim, *well, false);

        const spatial_aabb& reach = wide->get_spatial_data().weapon_aabb;
        EXPECT_EQ(reach.min_vertex, (double3{-50.0, -150.0, -250.0}));
        EXPECT_EQ(reach.max_vertex, (double3{250.0, 150.0, 50.0}));
        EXPECT_EQ(wide->get_spatial_data().weapon_cell_range, (point_range{{-1, -1}, 2, 2}));
        EXPECT_EQ(narrow->get_spatial_data().weapon_cell_range, (point_range{{0, -1}, 1, 1}));
        // No owner: the box but no grid to look at.
        EXPECT_EQ(unowned->get_spatial_data().weapon_aabb.max_vertex, (double3{150.0, 50.0, -50.0}));
        EXPECT_EQ(unowned->get_spatial_data().weapon_cell_range, point_range{});
        // Weapons not made yet: no range, nothing reached.
        EXPECT_EQ(unarmed->get_spatial_data().weapon_aabb.min_vertex, double3{});
        EXPECT_EQ(unarmed->get_spatial_data().weapon_aabb.max_vertex, double3{});

        // The box and cells are in the record's checksum.
        const u32 before = make_checksum(wide->get_spatial_data());
        wide->get_weapons().get_max_range_weapon()->range = 2'600.f;
        update_gravity_well_spatial_data(world.sim, *well, false);
        EXPECT_EQ(wide->get_spatial_data().weapon_cell_range, (point_range{{-1, -2}, 3, 4}));
        EXPECT_NE(make_checksum(wide->get_spatial_data()), before);
        // Weapons are not made with units yet, nor released at teardown.
        for (unit* armed : {wide, narrow, unowned})
        {
            armed->get_weapons().release_weapons(world.sim);
        }
    }
} // namespace velk
