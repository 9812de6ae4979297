#include "game/simulations/core/destination.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/formations/formation_offset_builder.h"
#include "game/simulations/formations/simulation_formations.h"
#include "game/simulations/simulation_sort_orders.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        // A definition of the given distances and groups, every group named
        // once by the pattern in order (weight 1) unless a pattern is given.
        std::unique_ptr<formation_definition> make_formation(std::vector<f32> distances,
                                                             std::vector<formation_rank_group> groups,
                                                             std::vector<u64> pattern = {})
        {
            auto definition = std::make_unique<formation_definition>(resource_id("test_layout"), resource_address{});
            definition->rank_distances = std::move(distances);
            definition->rank_groups = std::move(groups);
            if (pattern.empty())
            {
                for (u64 g = 0; g < definition->rank_groups.size(); ++g)
                {
                    pattern.push_back(g);
                }
            }
            for (const u64 g : pattern)
            {
                definition->pattern_items.push_back({g, 1.f, 1.f});
            }
            definition->normalize_column_weights();
            return definition;
        }

        std::vector<float3> build_offsets(test_world& world, const formation_definition& definition,
                                          const std::vector<unit*>& units, unit* leader)
        {
            formation* owner =
                world.sim.get_units().get_formations().create_formation(formation_type::ships_and_structures);
            formation_offset_builder::build(*owner, definition, {0.f, 0.f, 1.f}, units, leader,
                                            formation_type::ships_and_structures, 1.f, false);
            std::vector<float3> offsets;
            for (unit* each : units)
            {
                offsets.push_back(each->get_formation_member().offset);
            }
            world.sim.get_units().get_formations().release_formation(owner);
            return offsets;
        }
    } // namespace

    TEST(formation_offset_builder_test, the_worked_example_centres_two_by_two_slots_on_the_leader)
    {
        test_world world;
        // Radius 2, no physics: size 2 * 2 + 10 = 14 decides the spacing.
        const auto definition = make_formation({0.f}, {{1.f, 10.f, 10.f}});
        std::vector<unit*> units;
        for (const double3& position : {double3{0, 0, 0}, double3{-7, 14, 0}, double3{7, 14, 0}, double3{7, 0, 0}})
        {
            units.push_back(world.create_unit("test_formation_leader", nullptr, nullptr, position));
        }
        // The slots (-7,0,0), (-7,14,0), (7,0,0), (7,14,0); the leader took
        // the first and is the origin.
        EXPECT_EQ(build_offsets(world, *definition, units, units[0]),
                  (std::vector<float3>{{0.f, 0.f, 0.f}, {0.f, 14.f, 0.f}, {14.f, 14.f, 0.f}, {14.f, 0.f, 0.f}}));
    }

    TEST(formation_offset_builder_test, empty_ranks_move_later_ranks_forward_and_outer_ranks_clamp)
    {
        test_world world;
        unit* const leader = world.create_unit("test_formation_leader");
        unit* const rear = world.create_unit("test_formation_rear"); // rank 2
        unit* const last = world.create_unit("test_formation_last"); // rank 3
        const formation_rank_group group{1.f, 1.f, 1.f};
        // 0, 10, 20 without rank 1: rank 2 at 0 + 20 - 10.
        EXPECT_EQ(build_offsets(world, *make_formation({0.f, 10.f, 20.f}, {group}), {leader, rear}, leader)[1],
                  (float3{0.f, 0.f, -10.f}));
        // 0, 10, 20, 30 without ranks 1 and 2: rank 3 at 20, not 10.
        EXPECT_EQ(build_offsets(world, *make_formation({0.f, 10.f, 20.f, 30.f}, {group}), {leader, last}, leader)[1],
                  (float3{0.f, 0.f, -20.f}));
        // Two ranks only: ranks 2 and 3 are placed in the last, one column of
        // two rows.
        const std::vector<float3> clamped =
            build_offsets(world, *make_formation({0.f, 50.f}, {group}), {leader, rear, last}, leader);
        EXPECT_EQ(clamped[1], (float3{0.f, 0.f, -50.f}));
        EXPECT_EQ(clamped[2], (float3{0.f, 14.f, -50.f}));
    }

    TEST(formation_offset_builder_test, a_group_named_twice_flanks_the_other_on_both_sides)
    {
        test_world world;
        unit* const leader = world.create_unit("test_formation_leader"); // group 0
        std::vector<unit*> units = {leader};
        for (int i = 0; i < 3; ++i)
        {
            units.push_back(world.create_unit("test_formation_wing")); // group 1
        }
        const auto definition = make_formation({0.f}, {{1.f, 10.f, 10.f}, {1.f, 10.f, 10.f}}, {1, 0, 1});
        EXPECT_EQ(definition->pattern_items[0].normalized_weight, 0.5f);
        // Group 1: 2 rows, 2 columns, one column per item at x = -14 and 14.
        EXPECT_EQ(build_offsets(world, *definition, units, leader),
                  (std::vector<float3>{{0.f, 0.f, 0.f}, {-14.f, 0.f, 0.f}, {14.f, 0.f, 0.f}, {-14.f, 14.f, 0.f}}));
    }

    TEST(formation_test, leader_ordering_priority_then_health_then_id)
    {
        test_world world;
        unit* const a = world.create_unit("test_formation_wing");
        unit* const b = world.create_unit("test_formation_wing");
        unit* const boss = world.create_unit("test_formation_leader");
        EXPECT_TRUE(formation::is_better_leader(*boss, *a));
        EXPECT_FALSE(formation::is_better_leader(*a, *boss));
        // Equal priority, no levels or health: the lower id leads.
        EXPECT_TRUE(formation::is_better_leader(*a, *b));
        EXPECT_FALSE(formation::is_better_leader(*b, *a));
    }

    TEST(formation_test, members_leave_at_once_and_are_purged_led_and_released_at_the_commit)
    {
        test_world world;
        simulation_formations& formations = world.sim.get_units().get_formations();
        unit* const leader = world.create_unit("test_formation_leader");
        unit* const wing = world.create_unit("test_formation_wing");
        unit* const other = world.create_unit("test_formation_wing");
        formation* const created = formations.create_formation(formation_type::ships_and_structures);
        for (unit* each : {wing, leader, other})
        {
            created->add_unit(*each);
        }
        created->set_leader(created->find_best_leader());
        EXPECT_EQ(created->get_leader(), leader);
        EXPECT_EQ(leader->get_formation_member().get_thread_safe_formation_id(), created->get_id());

        formations.try_remove_unit_from_current_formation_any_thread(*leader);
        EXPECT_EQ(leader->get_formation_member().get_formation(), nullptr);
        // Still listed and still leading until the commit.
        EXPECT_EQ(created->get_units().size(), 3u);
        EXPECT_EQ(created->get_leader(), leader);
        EXPECT_EQ(leader->get_formation_member().get_thread_safe_formation_id(), created->get_id());
        formations.commit_formations_with_unit_removed();
        EXPECT_EQ(created->get_units(), (std::vector<unit*>{wing, other}));
        EXPECT_EQ(created->get_leader(), wing);
        EXPECT_FALSE(leader->get_formation_member().get_thread_safe_formation_id().has_value());

        const entity_id id = created->get_id();
        formations.try_remove_unit_from_current_formation_any_thread(*wing);
        formations.try_remove_unit_from_current_formation_any_thread(*other);
        formations.commit_formations_with_unit_removed();
        EXPECT_EQ(formations.get_registry().find_entity(id), nullptr);
    }

    TEST(formation_test, a_released_unit_leaves_its_formation_for_good)
    {
        test_world world;
        unit* const leader = world.create_unit("test_formation_leader");
        unit* const wing = world.create_unit("test_formation_wing");
        form_formation_from_units(world.sim, {leader, wing}, {}, 1.f, float3{0.f, 0.f, 1.f});
        formation* const joined = leader->get_formation_member().get_formation();
        ASSERT_NE(joined, nullptr);
        world.sim.get_units().stage_release_unit(*leader);
        world.commit();
        EXPECT_EQ(joined->get_units(), (std::vector<unit*>{wing}));
        EXPECT_EQ(joined->get_leader(), wing);
    }

    TEST(form_formation_from_units_test, one_formation_per_place_from_the_back_of_the_list)
    {
        test_world world;
        unit* const well_a = world.place_gravity_well({});
        unit* const well_b = world.place_gravity_well({50'000.0, 0.0, 0.0});
        unit* const first = world.create_unit("test_formation_wing", well_a);
        unit* const second = world.create_unit("test_formation_wing", well_b);
        unit* const without_record = world.create_unit("test_ship", well_b);
        form_formation_from_units(world.sim, {first, without_record, second}, {}, 1.f, float3{0.f, 0.f, 1.f});
        // The second ship, taken from the back, gets a formation of its own;
        // the first is then alone and only leaves its formation.
        formation* const made = second->get_formation_member().get_formation();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->get_units(), (std::vector<unit*>{second}));
        EXPECT_EQ(made->get_leader(), second);
        EXPECT_EQ(first->get_formation_member().get_formation(), nullptr);
        EXPECT_EQ(without_record->get_formation_member().get_formation(), nullptr);

        // Three in one well: one formation, led by the best, facing the way
        // from the leader to the destination.
        unit* const boss = world.create_unit("test_formation_leader", well_a, nullptr, {0.0, 0.0, 0.0});
        unit* const extra = world.create_unit("test_formation_wing", well_a, nullptr, {30.0, 0.0, 0.0});
        const destination target{well_a, galaxy_offset{galaxy_offset_space::global, {100.f, 0.f, 0.f}}};
        form_formation_from_units(world.sim, {first, boss, extra}, target, 1.f, std::nullopt);
        formation* const together = boss->get_formation_member().get_formation();
        ASSERT_NE(together, nullptr);
        EXPECT_EQ(together->get_units(), (std::vector<unit*>{extra, first, boss}));
        EXPECT_EQ(together->get_leader(), boss);
        EXPECT_EQ(together->get_direction(), (float3{1.f, 0.f, 0.f}));
        EXPECT_EQ(boss->get_formation_member().offset, (float3{}));
    }

    TEST(formation_test, jump_ranks_sort_by_angle_then_id)
    {
        test_world world;
        unit* const a = world.create_unit("test_formation_wing");
        unit* const b = world.create_unit("test_formation_wing");
        unit* const c = world.create_unit("test_formation_wing");
        std::vector<formation_member_key> candidates = {{c, 0.5f}, {b, 0.1f}, {a, 0.5f}};
        rank_formation_jump_candidates(candidates);
        EXPECT_TRUE(candidates.empty());
        EXPECT_EQ(b->get_formation_member().ready_to_jump_rank, 0u);
        EXPECT_EQ(a->get_formation_member().ready_to_jump_rank, 1u);
        EXPECT_EQ(c->get_formation_member().ready_to_jump_rank, 2u);
    }

    TEST(formation_test, the_update_sets_the_common_speed_and_weighs_jump_readiness_by_supply)
    {
        test_world world;
        unit* const well = world.place_gravity_well({});
        simulation_formations& formations = world.sim.get_units().get_formations();
        // Both of speed 200 by definition; the fast one's limit is raised.
        unit* const fast = world.create_unit("test_formation_ship", well, nullptr, {0.0, 0.0, 0.0});
        unit* const slow = world.create_unit("test_formation_ship", well, nullptr, {50.0, 0.0, 0.0});
        unit* const idle = world.create_unit("test_formation_ship", well, nullptr, {100.0, 0.0, 0.0});
        formation* const group = formations.create_formation(formation_type::ships_and_structures);
        for (unit* each : {fast, slow, idle})
        {
            group->add_unit(*each);
        }
        group->set_leader(fast);
        fast->get_physics_data().move_limits.max_linear_speed = 500.f;
        const unit_move_formation_id synchronized(group->get_id().raw_value());
        const destination goal{well, galaxy_offset{galaxy_offset_space::global, {0.f, 0.f, 1'000.f}}};
        for (unit* each : {fast, slow})
        {
            ASSERT_TRUE(each->get_move().start_order_move(world.sim, std::nullopt, goal, {}, std::nullopt, 0.f, false,
                                                          true, false, false, false, false, synchronized));
        }

        group->update(world.sim);
        // The slowest top speed, for the members flying with the formation.
        for (unit* each : {fast, slow})
        {
            EXPECT_EQ(each->get_physics_data().formation_speed, std::optional<f32>(200.f));
            EXPECT_EQ(each->get_physics_data().move_limits.max_linear_speed, 200.f);
        }
        EXPECT_FALSE(idle->get_physics_data().formation_speed.has_value());
        // Nobody waits to jump: ready; the leader is at no jump position.
        EXPECT_TRUE(group->is_ready_to_jump());
        EXPECT_FALSE(group->is_formation_leader_at_jump_position());

        // Waiting to jump: the idle member (no segment with the formation)
        // adds no supply, the flying ones add theirs but have not reached the
        // wait. Ranks go by angle.
        for (unit* each : {fast, slow, idle})
        {
            each->get_move().is_jump_with_formation_enabled = true;
        }
        fast->get_move().angle_dist_to_charge = 0.3f;
        slow->get_move().angle_dist_to_charge = 0.1f;
        idle->get_move().angle_dist_to_charge = 0.2f;
        group->update(world.sim);
        EXPECT_FALSE(group->is_ready_to_jump());
        EXPECT_EQ(slow->get_formation_member().ready_to_jump_rank, 0u);
        EXPECT_EQ(idle->get_formation_member().ready_to_jump_rank, 1u);
        EXPECT_EQ(fast->get_formation_member().ready_to_jump_rank, 2u);

        // Once only the idle member waits, nothing is owed.
        for (unit* each : {fast, slow})
        {
            each->get_move().stop(world.sim);
        }
        group->update(world.sim);
        EXPECT_TRUE(group->is_ready_to_jump());
        EXPECT_FALSE(fast->get_physics_data().formation_speed.has_value());

        // Leaving the formation gives the unit its own speed back.
        ASSERT_TRUE(slow->get_move().start_order_move(world.sim, std::nullopt, goal, {}, std::nullopt, 0.f, false, true,
                                                      false, false, false, false, synchronized));
        group->update(world.sim);
        ASSERT_TRUE(slow->get_physics_data().formation_speed.has_value());
        formations.try_remove_unit_from_current_formation_any_thread(*slow);
        EXPECT_FALSE(slow->get_physics_data().formation_speed.has_value());
        formations.commit_formations_with_unit_removed();
    }

    TEST(formation_test, the_leaders_current_order_turns_the_formation_without_new_offsets)
    {
        test_world world;
        unit* const well = world.place_gravity_well({});
        simulation_formations& formations = world.sim.get_units().get_formations();
        unit* const leader = world.create_unit("test_formation_ship", well, nullptr, {0.0, 0.0, 0.0});
        unit* const wing = world.create_unit("test_formation_ship", well, nullptr, {50.0, 0.0, 0.0});
        formation* const group = formations.create_formation(formation_type::ships_and_structures);
        group->add_unit(*leader);
        group->add_unit(*wing);
        group->set_leader(leader);
        const float3 north{0.f, 0.f, 1.f};
        const float3 east{1.f, 0.f, 0.f};
        group->set_direction(formation_type::ships_and_structures, north, 1.f);
        const float3 wing_offset = wing->get_formation_member().offset;

        const auto move = [](bool recovers, std::optional<float3> direction, unit_order_type type) {
            unit_order order;
            order.type = type;
            order.update_recovery_position_when_stopped = recovers;
            order.formation_direction = direction;
            return order;
        };
        struct row
        {
            const char* name;
            std::vector<unit_order> orders;
            float3 direction;
        };
        for (const row& each : {
                 row{"no orders", {}, north},
                 row{"a move without the recovery flag", {move(false, east, unit_order_type::move)}, north},
                 row{"a move without a direction", {move(true, std::nullopt, unit_order_type::move)}, north},
                 row{"a rotation gives none", {move(true, east, unit_order_type::rotate)}, north},
                 row{"only the current order counts",
                     {move(false, north, unit_order_type::move), move(true, east, unit_order_type::move)},
                     north},
                 row{"a flagged move turns it", {move(true, east, unit_order_type::move)}, east},
             })
        {
            group->set_direction(formation_type::ships_and_structures, north, 1.f);
            leader->get_orders().clear_orders();
            for (const unit_order& order : each.orders)
            {
                leader->get_orders().add_order(order, add_unit_order_location::back);
            }
            group->update(world.sim);
            EXPECT_EQ(group->get_direction(), std::optional<float3>(each.direction)) << each.name;
            EXPECT_EQ(wing->get_formation_member().offset, wing_offset) << each.name;
        }
    }
} // namespace velk
