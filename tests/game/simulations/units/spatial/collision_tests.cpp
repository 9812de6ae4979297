#include "game/simulations/buffs/buff.h"
#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/buffs/simulation_buffs.h"
#include "game/simulations/units/orders/unit_order.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/spatial/unit_spatial_and_collision_manager.h"
#include "game/simulations/units/spatial/unit_spatial_functions.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
    } // namespace

    TEST(collision_test, can_displace_decides_by_the_first_rule_that_separates_two_units)
    {
        test_world world;
        unit* const ship = world.create_unit("test_ship");
        unit* const other_ship = world.create_unit("test_ship");
        unit* const carrier = world.create_unit("test_carrier");
        unit* const factory = world.create_unit("test_factory");                   // rank 10, radius 30
        unit* const planet_structure = world.create_unit("test_planet_structure"); // rank 10, radius 20
        unit* const busy = world.create_unit("test_ship");
        busy->get_orders().add_order(unit_order{}, add_unit_order_location::back);
        unit* const fast = world.create_unit("test_ship");
        fast->get_physics_data().rigid_body.linear_speed = 5.f;

        struct row
        {
            const char* rule;
            unit* winner;
            unit* loser;
        };
        for (const row& each : {
                 row{"an unranked unit over a ranked, larger one", ship, factory},
                 row{"equal ranks: the larger radius", factory, planet_structure},
                 row{"the larger radius", carrier, ship},
                 row{"orders over none", busy, fast},
                 row{"the greater speed", fast, other_ship},
                 row{"equal otherwise: the greater id", other_ship, ship},
             })
        {
            EXPECT_TRUE(can_displace(*each.winner, *each.loser)) << each.rule;
            EXPECT_FALSE(can_displace(*each.loser, *each.winner)) << each.rule;
        }
    }

    TEST(collision_test, overlapping_units_push_the_displaced_one_away_and_coincident_ones_alike_every_run)
    {
        float3 first_push;
        for (int run = 0; run < 2; ++run)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const a = world.create_unit("test_ship", well, nullptr, {0.0, 0.0, 0.0});
            unit* const b = world.create_unit("test_ship", well, nullptr, {0.0, 0.0, 0.0});
            unit* const apart = world.create_unit("test_ship", well, nullptr, {500.0, 0.0, 0.0});
            update_gravity_well_spatial_data(world.sim, *well, false);
            unit_spatial_and_collision_manager& manager = world.sim.get_spatial_and_collision_manager();
            collide(manager, *b, *a);
            collide(manager, *b, *apart);
            const std::vector<collision_displacement> pushes = manager.get_collision_displacements();
            ASSERT_EQ(pushes.size(), 1u);
            EXPECT_EQ(pushes[0].displaced_unit, a);
            // The gap is the box's (half extent 5) against the sphere (10).
            EXPECT_NEAR(length(pushes[0].displacement), 15.f, 1e-4f);
            if (run == 0)
            {
                first_push = pushes[0].displacement;
            }
            else
            {
                EXPECT_EQ(pushes[0].displacement, first_push);
            }
            manager.process_collision_displacements(world.sim);
        }

        test_world world;
        unit* const well = world.place_gravity_well({});
        unit* const pusher = world.create_unit("test_ship", well, nullptr, {0.0, 0.0, 0.0});
        unit* const pushed = world.create_unit("test_ship", well, nullptr, {12.0, 0.0, 0.0});
        update_gravity_well_spatial_data(world.sim, *well, false);
        unit_spatial_and_collision_manager& manager = world.sim.get_spatial_and_collision_manager();
        collide(manager, *pusher, *pushed);
        const std::vector<collision_displacement> pushes = manager.get_collision_displacements();
        ASSERT_EQ(pushes.size(), 1u);
        // Away from the pusher, along +x, out of its box (5) and radius (10).
        EXPECT_GT(pushes[0].displacement.x, 0.f);
        EXPECT_EQ(pushes[0].displacement.y, 0.f);
        EXPECT_EQ(pushes[0].displacement.z, 0.f);
        manager.process_collision_displacements(world.sim);
    }

    TEST(collision_test, a_fast_torpedo_collides_before_the_spheres_meet)
    {
        test_world world;
        unit* const well = world.place_gravity_well({});
        unit* const target = world.create_unit("test_ship", well, nullptr, {0.0, 0.0, 0.0});
        unit* const torpedo = world.create_unit("test_torpedo", well, nullptr, {0.0, 0.0, -50.0});
        unit_physics_data& physics = torpedo->get_physics_data();
        update_gravity_well_spatial_data(world.sim, *well, false);
        // Still: the edge distance stays.
        EXPECT_EQ(refine_edge_to_edge_distance_for_torpedo(39.f, *target, *torpedo), 39.f);
        // 600 a second toward the target reaches it within 0.1 s.
        physics.rigid_body.linear_velocity = {0.f, 0.f, 600.f};
        physics.rigid_body.linear_speed = 600.f;
        EXPECT_EQ(refine_edge_to_edge_distance_for_torpedo(39.f, *target, *torpedo), -0.001f);
        // Sideways it passes by; slower it does not arrive in time.
        physics.rigid_body.linear_velocity = {600.f, 0.f, 0.f};
        EXPECT_EQ(refine_edge_to_edge_distance_for_torpedo(39.f, *target, *torpedo), 39.f);
        physics.rigid_body.linear_velocity = {0.f, 0.f, 100.f};
        physics.rigid_body.linear_speed = 100.f;
        EXPECT_EQ(refine_edge_to_edge_distance_for_torpedo(39.f, *target, *torpedo), 39.f);
    }

    TEST(collision_test, applied_pushes_tell_both_units_buffs_and_stop_a_goal_pushed_back_from_its_point)
    {
        test_world world;
        unit* const well = world.place_gravity_well({});
        unit* const pusher = world.create_unit("test_ship", well, nullptr, {0.0, 0.0, 0.0});
        unit* const pushed = world.create_unit("test_ship", well, nullptr, {12.0, 0.0, 0.0});
        // The pushed ship wants to go where the pusher stands.
        destination onto_pusher;
        onto_pusher.target = pusher;
        pushed->get_physics_data().set_go_to_position_goal(world.sim, *pushed, unit_move_segment_id(1), std::nullopt,
                                                           onto_pusher, {0.f, 1.f, 0.f}, true, 1.f, 0.f);
        ASSERT_FALSE(pushed->get_physics_data().goal.is_done());
        update_gravity_well_spatial_data(world.sim, *well, false);
        unit_spatial_and_collision_manager& manager = world.sim.get_spatial_and_collision_manager();
        collide(manager, *pusher, *pushed);
        const float3 push = manager.get_collision_displacements().at(0).displacement;

        const buff_trigger_recorder recorder;
        manager.process_collision_displacements(world.sim);
        EXPECT_EQ(recorder.runs, (std::vector<std::string>{
                                     "on_current_spawner_collision_detected " + pushed->to_string(),
                                     "on_current_spawner_collision_detected " + pusher->to_string(),
                                 }));
        EXPECT_EQ(pushed->get_physics_data().collision_displacement, push);
        EXPECT_EQ(pusher->get_physics_data().collision_displacement, float3{});
        EXPECT_TRUE(pushed->get_physics_data().goal.is_at_closest_blocked_position);
        EXPECT_TRUE(pushed->get_physics_data().goal.is_done());
        EXPECT_TRUE(manager.get_collision_displacements().empty());
    }

    TEST(collision_test, a_buff_from_the_pusher_keeps_the_push_off_while_both_units_buffs_hear_of_it)
    {
        test_world world;
        unit* const well = world.place_gravity_well({});
        unit* const pusher = world.create_unit("test_ship", well, nullptr, {0.0, 0.0, 0.0});
        unit* const pushed = world.create_unit("test_ship", well, nullptr, {12.0, 0.0, 0.0});
        buff* const mark =
            world.sim.get_buffs().create_buff(velk::testing::test_world_data::get().buff("test_buff"), *pushed);
        mark->set_first_spawner(first_spawner::make(*pusher));
        update_gravity_well_spatial_data(world.sim, *well, false);
        unit_spatial_and_collision_manager& manager = world.sim.get_spatial_and_collision_manager();
        collide(manager, *pusher, *pushed);
        ASSERT_EQ(manager.get_collision_displacements().size(), 1u);

        const buff_trigger_recorder recorder;
        manager.process_collision_displacements(world.sim);
        EXPECT_EQ(recorder.runs.size(), 2u);
        EXPECT_EQ(pushed->get_physics_data().collision_displacement, float3{});
        EXPECT_TRUE(manager.get_collision_displacements().empty());
    }

    TEST(collision_test, a_factory_does_not_push_the_units_it_is_launching)
    {
        test_world world;
        unit* const well = world.place_gravity_well({});
        unit* const factory = world.create_unit("test_factory", well, nullptr, {0.0, 0.0, 0.0});
        unit* const other_factory = world.create_unit("test_factory", well, nullptr, {5000.0, 0.0, 0.0});
        unit* const pusher_ship = world.create_unit("test_ship", well, nullptr, {0.0, 0.0, 0.0});
        const auto launch_from = [](unit& launcher, unit_order_source_type source) {
            unit_order order;
            order.type = unit_order_type::move;
            order.source_type = source;
            order.destination.unit_id = launcher.get_id();
            return order;
        };
        const auto ship_with_orders = [&](std::vector<unit_order> orders) {
            unit* const ship = world.create_unit("test_ship", well, nullptr, {12.0, 0.0, 0.0});
            for (unit_order& each : orders)
            {
                ship->get_orders().add_order(std::move(each), add_unit_order_location::back);
            }
            return ship;
        };
        struct row
        {
            const char* name;
            unit* displacer;
            unit* displaced;
            bool pushed;
        };
        unit_order untargeted = launch_from(*factory, unit_order_source_type::factory_launch);
        untargeted.destination.unit_id = {};
        for (const row& each : {
                 row{"launched by this factory", factory,
                     ship_with_orders({launch_from(*factory, unit_order_source_type::factory_launch)}), false},
                 row{"a rally order waiting behind the launch", factory,
                     ship_with_orders({launch_from(*factory, unit_order_source_type::factory_launch),
                                       launch_from(*factory, unit_order_source_type::factory_rally)}),
                     false},
                 row{"a launch waiting behind another order", factory,
                     ship_with_orders({launch_from(*factory, unit_order_source_type::command),
                                       launch_from(*factory, unit_order_source_type::factory_launch)}),
                     true},
                 row{"launched by another factory", factory,
                     ship_with_orders({launch_from(*other_factory, unit_order_source_type::factory_launch)}), true},
                 row{"a rally order of this factory", factory,
                     ship_with_orders({launch_from(*factory, unit_order_source_type::factory_rally)}), true},
                 row{"a launch without a target", factory, ship_with_orders({untargeted}), true},
                 row{"the displacer has no factory", pusher_ship,
                     ship_with_orders({launch_from(*pusher_ship, unit_order_source_type::factory_launch)}), true},
                 row{"no orders", factory, ship_with_orders({}), true},
             })
        {
            update_gravity_well_spatial_data(world.sim, *well, false);
            unit_spatial_and_collision_manager& manager = world.sim.get_spatial_and_collision_manager();
            collide(manager, *each.displacer, *each.displaced);
            EXPECT_EQ(manager.get_collision_displacements().size(), each.pushed ? 1u : 0u) << each.name;
            manager.process_collision_displacements(world.sim);
        }
    }
} // namespace velk
