#include "game/simulations/core/stand_in_calls.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/factories/unit_factory_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        // A ship factory of one player in a well, with room for four supply.
        struct unit_factory_scene
        {
            unit_factory_scene()
            {
                owner = world.add_player(0);
                other = world.add_player(1);
                owner->modifiers.max_supply_values.additive = 4.f;
                well = world.place_gravity_well({});
                factory_unit = world.create_unit("test_factory", well, owner);
                factory = factory_unit->get_unit_factory();
            }

            const unit_definition& definition(std::string_view id) const { return world.get_unit_definition(id); }

            bool build(std::string_view id, unit* fleet = nullptr)
            {
                return factory->build_unit(world.sim, owner, definition(id), fleet, false).get_status().is_ok();
            }

            std::vector<u32> queued_ids() const
            {
                std::vector<u32> ids;
                for (const unit_factory_deliverable& each : factory->get_deliverables())
                {
                    ids.push_back(each.id.raw_value());
                }
                return ids;
            }

            test_world world;
            player* owner = nullptr;
            player* other = nullptr;
            unit* well = nullptr;
            unit* factory_unit = nullptr;
            unit_factory* factory = nullptr;
        };

        TEST(unit_factory_definition_test, an_offset_build_point_turns_the_base_position_too)
        {
            unit_factory_scene scene;
            unit_factory_definition factory;
            factory.base_build_point.position = {0.f, 0.f, 10.f};
            factory.base_build_point.rotation =
                float3x3::make_rotation_axis_angle({0.f, 1.f, 0.f}, std::numbers::pi_v<f32> / 2.f);
            // test_light_ship's build point offset is (0, 0, 5).
            const transform point = factory.get_build_point(scene.definition("test_light_ship"));
            const float3 expected = float3{0.f, 0.f, 15.f} * factory.base_build_point.rotation;
            EXPECT_NEAR(point.position.x, expected.x, 1e-4f);
            EXPECT_NEAR(point.position.z, expected.z, 1e-4f);
            EXPECT_NEAR(std::abs(point.position.x), 15.f, 1e-4f);
            EXPECT_EQ(point.rotation, factory.base_build_point.rotation);
            // Without an offset the base build point is kept as it is.
            EXPECT_EQ(factory.get_build_point(scene.definition("test_ship")), factory.base_build_point);
        }

        TEST(unit_factory_queue_test, build_stop_and_release_leave_every_count_as_found)
        {
            unit_factory_scene scene;
            stand_in_call_recorder calls;
            player_units& units = scene.owner->units;
            const i32 future_before = units.get_used_supply_in_future();
            auto& free_count = scene.owner->buildable_units.build_kind_datas[0].free_unit_count;
            const u64 free_before = free_count;
            // Light (2 supply), heavy (10: no room), light again.
            ASSERT_TRUE(scene.build("test_light_ship"));
            ASSERT_TRUE(scene.build("test_heavy_ship"));
            ASSERT_TRUE(scene.build("test_light_ship"));
            EXPECT_EQ(units.reserved_supply, 4);
            EXPECT_EQ(scene.queued_ids(), (std::vector<u32>{0, 1, 2}));
            EXPECT_EQ(calls.calls.size(), 3u);
            EXPECT_EQ(calls.calls[0], "purchase 0 50 0 0 false " +
                                          std::to_string((u64(scene.factory_unit->get_id().raw_value()) << 32) | 0));

            // The stop takes the least progress, the front one of equals.
            scene.factory->get_deliverables().front().percentage_progress = 0.5f;
            ASSERT_TRUE(
                scene.factory
                    ->stop_build_unit(scene.world.sim, scene.owner, scene.definition("test_light_ship"), nullptr)
                    .get_status()
                    .is_ok());
            EXPECT_EQ(scene.queued_ids(), (std::vector<u32>{0, 1}));
            EXPECT_EQ(units.reserved_supply, 2);
            EXPECT_EQ(calls.calls.back(), "refund 0 50 0 0");

            // Another player's stop is refused and changes nothing.
            EXPECT_EQ(
                scene.factory->stop_build_unit(scene.world.sim, scene.other, scene.definition("test_ship"), nullptr)
                    .get_status()
                    .get_type(),
                simulation_query_status_type::unit_is_not_owned_by_player);

            // A move whose "before" is gone goes to the end; ids keep growing.
            scene.factory->move_build_unit(scene.world.sim, unit_factory_deliverable_id(0), 1,
                                           unit_factory_deliverable_id(7));
            EXPECT_EQ(scene.queued_ids(), (std::vector<u32>{1, 0}));
            ASSERT_TRUE(scene.build("test_ship"));
            EXPECT_EQ(scene.queued_ids(), (std::vector<u32>{1, 0, 3}));

            // Releasing gives nothing back but frees supply and counts.
            const std::size_t calls_before_release = calls.calls.size();
            scene.factory->release_deliverables(scene.world.sim, scene.owner);
            EXPECT_TRUE(scene.factory->get_deliverables().empty());
            EXPECT_EQ(units.reserved_supply, 0);
            EXPECT_EQ(units.get_used_supply_in_future(), future_before);
            EXPECT_EQ(free_count, free_before);
            EXPECT_EQ(calls.calls.size(), calls_before_release);
        }

        TEST(unit_factory_queue_test, a_free_unit_comes_back_on_stop_and_the_queue_events_come_in_order)
        {
            unit_factory_scene scene;
            auto& free_count = scene.owner->buildable_units.build_kind_datas[0].free_unit_count;
            free_count = 1;
            scene.world.listener.clear();
            ASSERT_TRUE(scene.build("test_ship"));
            EXPECT_EQ(free_count, 0u);
            const unit_factory_deliverable& queued = scene.factory->get_deliverables().front();
            EXPECT_TRUE(queued._is_free);
            EXPECT_FALSE(queued._price.has_value());
            EXPECT_EQ(queued.percentage_progress, 1.f);
            const std::string id = std::to_string(scene.factory_unit->get_id().raw_value());
            EXPECT_EQ(scene.world.listener.events_starting_with("deliverable"),
                      (std::vector<std::string>{"deliverable_added " + id + " 0", "deliverables_changed " + id}));
            scene.factory->stop_build_unit(scene.world.sim, scene.owner, scene.definition("test_ship"), nullptr);
            EXPECT_EQ(free_count, 1u);
        }

        TEST(unit_factory_query_test, build_times_follow_the_modifiers_and_rate_scalars)
        {
            unit_factory_scene scene;
            const unit_definition& ship = scene.definition("test_ship"); // 20 s
            const struct
            {
                f32 additive;
                f32 scalar;
                f32 expected;
            } rows[] = {{0.f, 0.f, 20.f}, {0.f, -1.f, 10.f}, {0.f, 1.f, 40.f}, {10.f, 0.f, 30.f}, {10.f, -1.f, 15.f}};
            for (const auto& row : rows)
            {
                scene.factory->buff_modifier_values[0] = {row.additive, row.scalar};
                EXPECT_FLOAT_EQ(scene.factory->get_build_time(scene.world.sim, ship), row.expected);
            }
            scene.factory->buff_modifier_values[0] = {0.f, 0.f};
            ASSERT_TRUE(scene.build("test_ship"));
            ASSERT_TRUE(scene.build("test_ship"));
            EXPECT_FLOAT_EQ(scene.factory->get_queued_build_time(scene.world.sim, ship.build->build_kind), 40.f);
        }

        TEST(unit_factory_production_test, supply_is_reserved_from_the_front_and_a_zero_time_build_finishes_at_once)
        {
            unit_factory_scene scene;
            // 10, 2 and 2 supply with room for 4.
            ASSERT_TRUE(scene.build("test_heavy_ship"));
            ASSERT_TRUE(scene.build("test_light_ship"));
            ASSERT_TRUE(scene.build("test_light_ship"));
            EXPECT_FALSE(scene.factory->get_deliverables()[0].has_reserved_supply);
            EXPECT_TRUE(scene.factory->get_deliverables()[1].has_reserved_supply);
            EXPECT_TRUE(scene.factory->get_deliverables()[2].has_reserved_supply);
            scene.world.listener.clear();
            scene.factory->update(scene.world.sim, 0.25f);
            // The second, with supply, was built at once (build time 0).
            EXPECT_EQ(scene.queued_ids(), (std::vector<u32>{0, 2}));
            EXPECT_EQ(scene.owner->units.reserved_supply, 2);
            EXPECT_EQ(scene.owner->units.built_supply, 2);
            EXPECT_EQ(scene.world.listener.events_starting_with("unit_factory_unit_built").size(), 1u);
            scene.world.commit();

            // An NPC owner always reserves.
            player* const npc = scene.world.add_npc_player(12);
            unit* const npc_factory = scene.world.create_unit("test_factory", scene.well, npc);
            ASSERT_TRUE(npc_factory->get_unit_factory()
                            ->build_unit(scene.world.sim, npc, scene.definition("test_heavy_ship"), nullptr, false)
                            .get_status()
                            .is_ok());
            EXPECT_TRUE(npc_factory->get_unit_factory()->get_deliverables().front().has_reserved_supply);
        }

        TEST(unit_factory_delivery_test, exit_times_and_destination_fleets)
        {
            EXPECT_FLOAT_EQ(get_unit_factory_exit_seconds(200.f, 100.f, 50.f), 3.f);
            EXPECT_FLOAT_EQ(get_unit_factory_exit_seconds(25.f, 100.f, 50.f), 1.f);

            unit_factory_scene scene;
            unit* const own_fleet = scene.world.create_unit("test_fleet", scene.well, scene.owner);
            unit* const other_fleet = scene.world.create_unit("test_fleet", scene.well, scene.other);
            unit* const built = scene.world.create_unit("test_ship", scene.well, scene.owner);
            EXPECT_EQ(get_destination_fleet(*built, destination{own_fleet, {}}), own_fleet);
            // Another player's fleet never takes the unit.
            EXPECT_EQ(get_destination_fleet(*built, destination{other_fleet, {}}), nullptr);
        }

        TEST(unit_factory_delivery_test, a_factory_spawning_in_hyperspace_sends_its_unit_in_from_beyond_the_edge)
        {
            unit_factory_scene scene;
            // The test factory's definition, switched to hyperspace spawning for
            // this test only (definitions are shared between worlds).
            unit_factory_definition& definition =
                const_cast<unit_factory_definition&>(*scene.factory_unit->get_definition()->unit_factory);
            struct restore_definition
            {
                unit_factory_definition& definition;
                unit_factory_definition saved = definition;
                ~restore_definition() { definition = saved; }
            } restore{definition};
            definition.will_spawn_units_in_hyperspace = true;
            definition.spawn_units_in_hyperspace_delay_duration = 2.f;

            ASSERT_TRUE(scene.build("test_light_ship"));
            scene.factory->update(scene.world.sim, 0.25f);
            scene.world.commit();
            unit* built = nullptr;
            for (unit* each : scene.owner->units.get_all_units())
            {
                if (each->get_definition() == &scene.definition("test_light_ship"))
                {
                    built = each;
                }
            }
            ASSERT_NE(built, nullptr);
            // Jumping in: not yet in the well, heading for it, placed outside its edge.
            EXPECT_EQ(built->get_current_gravity_well(), nullptr);
            EXPECT_EQ(built->get_destination_gravity_well(), scene.well);
            EXPECT_GT((built->get_position() - scene.well->get_position()).length(), 0.0);
        }
    } // namespace
} // namespace velk
