#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/core/stand_in_calls.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/ai/unit_ai.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/factories/unit_factory_definition.h"
#include "game/simulations/units/factories/unit_factory_deliverable_progress.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "tests/game/test_world/state_text.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace velk
{
    namespace
    {
        using velk::testing::read_state_text;
        using velk::testing::test_world;
        using velk::testing::test_world_data;
        using velk::testing::write_state_text;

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

            // The owner's unit of the definition made last, or none.
            unit* find_last_owned(const player& owner_player, std::string_view id) const
            {
                unit* found = nullptr;
                for (unit* each : owner_player.units.get_all_units())
                {
                    if (each->get_definition() == &definition(id))
                    {
                        found = each;
                    }
                }
                return found;
            }

            test_world world;
            player* owner = nullptr;
            player* other = nullptr;
            unit* well = nullptr;
            unit* factory_unit = nullptr;
            unit_factory* factory = nullptr;
        };

        // A garrison's production list alone, as the garrison record holds it.
        struct unit_factory_garrison_queue_record
        {
            std::vector<unit_factory_deliverable_progress> deliverables;
            u64 max_count = 4294967295;
        };

        void serialize(serializer& s, unit_factory_garrison_queue_record& record)
        {
            serialize_unit_factory_deliverables(s, "unit_factory_deliverables", record.deliverables, {},
                                                record.max_count);
        }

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
            // The owner's values, overall and for the unit's build kind, add in.
            player_unit_factory_modifier_values& owner_values = scene.owner->modifiers.unit_factory_modifier_values;
            const u64 kind = *ship.build->build_kind.get_uniforms_index();
            owner_values.values[0] = {10.f, 0.f};
            EXPECT_FLOAT_EQ(scene.factory->get_build_time(scene.world.sim, ship), 30.f);
            owner_values.build_kind_values[kind][0] = {0.f, -1.f};
            EXPECT_FLOAT_EQ(scene.factory->get_build_time(scene.world.sim, ship), 15.f);
            owner_values.build_kind_values[(kind + 1) % 20][0] = {100.f, 0.f};
            EXPECT_FLOAT_EQ(scene.factory->get_build_time(scene.world.sim, ship), 15.f);
            owner_values = {};
            ASSERT_TRUE(scene.build("test_ship"));
            ASSERT_TRUE(scene.build("test_ship"));
            EXPECT_FLOAT_EQ(scene.factory->get_queued_build_time(scene.world.sim, ship.build->build_kind), 40.f);
        }

        TEST(unit_factory_query_test, the_planet_price_modifier_never_takes_an_amount_below_zero)
        {
            unit_factory_scene scene;
            unit* const planet = scene.world.place_planet(scene.well, {});
            change_unit_owner_player(scene.world.sim, *planet, scene.owner, false, false, false);
            modifier_values& price_modifier =
                planet->get_planet_data()
                    ->buff_modifier_values[static_cast<std::size_t>(planet_modifier_type::factory_unit_build_price)];
            // test_ship costs 200 credits and 50 metal.
            const struct
            {
                f32 additive;
                f32 scalar;
                asset_values expected;
            } rows[] = {
                {0.f, 0.f, {200.f, 50.f, 0.f}},   {-100.f, 0.f, {100.f, 0.f, 0.f}}, {-300.f, 0.f, {0.f, 0.f, 0.f}},
                {-100.f, 1.f, {200.f, 0.f, 0.f}}, {10.f, -1.f, {105.f, 30.f, 5.f}},
            };
            for (const auto& row : rows)
            {
                price_modifier = {row.additive, row.scalar};
                const can_build_unit_factory_unit_query query = planet->get_unit_factory()->make_can_build_query(
                    scene.world.sim, scene.owner, scene.definition("test_ship"), false);
                EXPECT_EQ(query.price, row.expected) << row.additive << " " << row.scalar;
            }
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

        TEST(unit_factory_delivery_test,
             a_built_unit_takes_starting_experience_its_fleet_leaders_ai_and_counts_as_built)
        {
            unit_factory_scene scene;
            player* const builder = scene.world.add_player(2, "test_player_builder");
            builder->modifiers.max_supply_values.additive = 10.f;
            builder->units.update_starting_experience();
            ASSERT_EQ(builder->units.get_starting_experience(), 2.f);
            unit* const factory_unit = scene.world.create_unit("test_factory", scene.well, builder);
            unit* const fleet = scene.world.create_unit("test_fleet", scene.well, builder);
            unit* const leader = scene.world.create_unit("test_ship", scene.well, builder);
            leader->get_ai().set_auto_order_mode(scene.world.sim, 1, 750.f);
            fleet->get_fleet_data()->add_unit(*leader);
            fleet->get_fleet_data()->set_leader(leader);
            const auto statistic = [&](player_statistic_type type) {
                return builder->statistics.accumulated_statistic_values[static_cast<std::size_t>(type)];
            };
            const f32 cruisers_before = statistic(player_statistic_type::cruisers_built);
            const f32 experience_before = statistic(player_statistic_type::experience_gained);

            // A cruiser of three levels (1.5 experience to the second).
            ASSERT_TRUE(
                factory_unit->get_unit_factory()
                    ->build_unit(scene.world.sim, builder, scene.definition("test_built_formation_ship"), fleet, false)
                    .get_status()
                    .is_ok());
            factory_unit->get_unit_factory()->update(scene.world.sim, 0.25f);
            EXPECT_EQ(statistic(player_statistic_type::cruisers_built), cruisers_before + 1.f);
            scene.world.commit();
            unit* const built = scene.find_last_owned(*builder, "test_built_formation_ship");
            ASSERT_NE(built, nullptr);
            // The starting experience of 2 crossed the first threshold.
            EXPECT_EQ(built->get_levels()->level, 1u);
            EXPECT_FLOAT_EQ(built->get_levels()->experience, 0.5f);
            EXPECT_FLOAT_EQ(statistic(player_statistic_type::experience_gained), experience_before + 2.f);
            EXPECT_EQ(built->get_ai().get_auto_order_mode_state().mode, 1u);
            EXPECT_EQ(built->get_ai().get_engagement_range(), std::optional<f32>(750.f));
            // A ship of another class (the light ship is a frigate) counts
            // nowhere else, and a unit without levels takes no experience.
            ASSERT_TRUE(factory_unit->get_unit_factory()
                            ->build_unit(scene.world.sim, builder, scene.definition("test_light_ship"), nullptr, false)
                            .get_status()
                            .is_ok());
            factory_unit->get_unit_factory()->update(scene.world.sim, 0.25f);
            scene.world.commit();
            EXPECT_EQ(statistic(player_statistic_type::cruisers_built), cruisers_before + 1.f);
            EXPECT_EQ(statistic(player_statistic_type::frigates_built), 1.f);
        }

        TEST(unit_factory_delivery_test, units_gathering_at_a_rally_point_join_its_formation_and_are_sent_again)
        {
            unit_factory_scene scene;
            scene.owner->modifiers.max_supply_values.additive = 10.f;
            // A new factory in a well gets a rally point at itself.
            unit* const rally_point = scene.factory->get_rally_point();
            ASSERT_NE(rally_point, nullptr);
            formation* const gathering = rally_point->get_formation_member().get_formation();
            ASSERT_NE(gathering, nullptr);
            for (int i = 0; i < 2; ++i)
            {
                ASSERT_TRUE(scene.build("test_built_formation_ship"));
                scene.factory->update(scene.world.sim, 0.25f);
                scene.world.commit();
            }
            std::vector<unit*> built;
            for (unit* each : scene.owner->units.get_all_units())
            {
                if (each->get_definition() == &scene.definition("test_built_formation_ship"))
                {
                    built.push_back(each);
                }
            }
            ASSERT_EQ(built.size(), 2u);
            EXPECT_EQ(gathering->get_units(), (std::vector<unit*>{rally_point, built[0], built[1]}));
            ASSERT_TRUE(gathering->get_direction().has_value());
            const auto rally_orders = [](const unit& each) {
                std::vector<unit_order_source_type> sources;
                for (const unit_order& order : each.get_orders().get_orders())
                {
                    sources.push_back(order.source_type);
                }
                return sources;
            };
            // Each leaves the factory first; the first one is sent again
            // when the second one arrives.
            EXPECT_EQ(rally_orders(*built[0]),
                      (std::vector<unit_order_source_type>{unit_order_source_type::factory_launch,
                                                           unit_order_source_type::factory_rally,
                                                           unit_order_source_type::factory_rally}));
            EXPECT_EQ(rally_orders(*built[1]),
                      (std::vector<unit_order_source_type>{unit_order_source_type::factory_launch,
                                                           unit_order_source_type::factory_rally}));
            EXPECT_EQ(built[1]->get_orders().get_orders().back().forward, *gathering->get_direction());
            // The exit move lasts at most the time to leave the factory from
            // rest; the rally moves have no limit.
            const unit_order& exit_move = built[1]->get_orders().get_orders().front();
            const unit_physics_move_limits& limits = built[1]->get_physics_data().move_limits;
            ASSERT_GT(limits.max_linear_speed, 0.f);
            ASSERT_TRUE(exit_move.max_duration.has_value());
            EXPECT_EQ(*exit_move.max_duration,
                      get_unit_factory_exit_seconds(scene.definition("test_built_formation_ship").spatial.radius +
                                                        scene.factory_unit->get_definition()->spatial.radius,
                                                    limits.max_linear_speed, limits.max_linear_acceleration));
            EXPECT_FALSE(built[1]->get_orders().get_orders().back().max_duration.has_value());

            // Only a player's command reveals the rally lines in the view.
            unit* const other_factory = scene.world.create_unit("test_factory", scene.well, scene.owner);
            const std::optional<i64>& reveal_time = other_factory->get_user_interface_data()._rally_lines_reveal_time;
            ASSERT_NE(other_factory->get_unit_factory()->get_rally_point(), rally_point);
            EXPECT_FALSE(reveal_time.has_value());
            other_factory->get_unit_factory()->set_rally_point(scene.world.sim, rally_point, 0);
            EXPECT_FALSE(reveal_time.has_value());
            other_factory->get_unit_factory()->set_rally_point(scene.world.sim, nullptr, 0);
            other_factory->get_unit_factory()->set_rally_point(scene.world.sim, rally_point,
                                                               unit_factory_rally_point_reason_player_command);
            EXPECT_TRUE(reveal_time.has_value());
        }

        TEST(unit_factory_production_test, a_finished_unit_the_registry_refuses_stays_queued_and_is_built_later)
        {
            unit_factory_scene scene;
            ASSERT_TRUE(scene.build("test_light_ship"));
            entity_registry<unit>& registry = scene.world.sim.get_units().get_registry();
            const entity_id next_id = registry.get_next_entity_id();
            scene.world.listener.clear();
            {
                // The next id taken by a live unit: the registry refuses.
                velk::testing::handler_recorder recorder;
                registry.set_next_entity_id(scene.factory_unit->get_id());
                scene.factory->update(scene.world.sim, 0.25f);
                EXPECT_FALSE(recorder.assert_texts().empty());
            }
            registry.set_next_entity_id(next_id);
            ASSERT_EQ(scene.queued_ids(), (std::vector<u32>{0}));
            EXPECT_GE(scene.factory->get_deliverables().front().percentage_progress, 1.f);
            EXPECT_TRUE(scene.factory->get_deliverables().front().has_reserved_supply);
            EXPECT_EQ(scene.owner->units.reserved_supply, 2);
            EXPECT_EQ(scene.owner->units.built_supply, 0);
            EXPECT_TRUE(scene.world.listener.events_starting_with("unit_factory_unit_built").empty());
            EXPECT_EQ(
                scene.owner->statistics
                    .accumulated_statistic_values[static_cast<std::size_t>(player_statistic_type::frigates_built)],
                0.f);

            scene.factory->update(scene.world.sim, 0.25f);
            scene.world.commit();
            EXPECT_TRUE(scene.factory->get_deliverables().empty());
            EXPECT_EQ(scene.owner->units.reserved_supply, 0);
            EXPECT_EQ(scene.owner->units.built_supply, 2);
            EXPECT_NE(scene.find_last_owned(*scene.owner, "test_light_ship"), nullptr);
        }

        TEST(unit_factory_records_test, a_move_time_limit_is_saved_only_when_set_and_counts_in_the_checksum)
        {
            test_world world;
            unit_order order;
            order.type = unit_order_type::move;
            order.source_type = unit_order_source_type::factory_launch;
            const u32 without = make_checksum(order);
            const std::string plain = write_state_text(world, order);
            EXPECT_EQ(plain.find("max_duration"), std::string::npos);
            unit_order read_plain;
            read_plain.max_duration = 1.f;
            EXPECT_TRUE(read_state_text(world, plain, read_plain).empty());
            EXPECT_EQ(read_plain, order);

            order.max_duration = 3.f;
            EXPECT_EQ(make_checksum(order), without + 1u + fletcher32_of(3.f));
            unit_order read_back;
            EXPECT_TRUE(read_state_text(world, write_state_text(world, order), read_back).empty());
            EXPECT_EQ(read_back, order);
        }

        TEST(unit_factory_records_test, a_planet_keeps_each_players_garrison_queue_in_its_state)
        {
            test_world world;
            planet_player_data data;
            const u32 without = make_checksum(data);
            data.garrison.unit_factory_deliverables.push_back(
                {&world.get_unit_definition("test_ship"), 0.f, simulation_tick(40)});
            data.garrison.unit_factory_deliverables.push_back({nullptr, 0.5f, simulation_tick(7)});
            // Position-weighted entries: "test_ship" 4868 with tick 40 and
            // F(0) = 0xFFFFFFFF; the second F(0.5) with tick 7, twice.
            EXPECT_EQ(make_checksum(data), without + (4868u + 40u - 1u) + 2u * (fletcher32_of(0.5f) + 7u));

            const std::string text = write_state_text(world, data);
            EXPECT_NE(text.find("\"garrison\""), std::string::npos);
            planet_player_data read_back;
            ASSERT_TRUE(read_state_text(world, text, read_back).empty());
            ASSERT_EQ(read_back.garrison.unit_factory_deliverables.size(), 2u);
            EXPECT_EQ(read_back.garrison.unit_factory_deliverables[0].unit_definition,
                      &world.get_unit_definition("test_ship"));
            EXPECT_EQ(make_checksum(read_back), make_checksum(data));

            // An entry without its tick could never be written again.
            player_planet_garrison_data refused;
            const std::vector<std::string> errors =
                read_state_text(world, R"({"unit_factory_deliverables": [{"percentage_progress": 0.5}]})", refused);
            ASSERT_FALSE(errors.empty());
            EXPECT_NE(errors.back().find("garrison deliverable without its last update tick"), std::string::npos);
            EXPECT_TRUE(refused.unit_factory_deliverables.empty());
        }

        TEST(unit_factory_records_test, a_garrison_queue_entry_reads_back_and_has_a_fixed_checksum)
        {
            test_world world;
            unit_factory_garrison_queue_record written;
            written.deliverables.push_back({&world.get_unit_definition("test_ship"), 0.f, simulation_tick(40)});
            written.deliverables.push_back({nullptr, 0.5f, simulation_tick(7)});
            const std::string text = write_state_text(world, written);
            // An entry without a definition writes no key for it.
            EXPECT_EQ(text.find("unit_definition"), text.rfind("unit_definition"));

            unit_factory_garrison_queue_record read;
            ASSERT_TRUE(read_state_text(world, text, read).empty());
            ASSERT_EQ(read.deliverables.size(), 2u);
            EXPECT_EQ(read.deliverables[0].unit_definition, &world.get_unit_definition("test_ship"));
            EXPECT_EQ(read.deliverables[0].last_update_tick, simulation_tick(40));
            EXPECT_EQ(read.deliverables[1].unit_definition, nullptr);
            EXPECT_EQ(read.deliverables[1].percentage_progress, 0.5f);

            // "test_ship" sums to 4868 and the tick adds itself; Fletcher-32 of
            // the bits of 0 is 0xFFFFFFFF, so that term takes one away.
            u32 checksum = 99;
            EXPECT_EQ(make_checksum_unit_factory_deliverable_progress(checksum, read.deliverables[0]),
                      4868u + 40u - 1u);
            EXPECT_EQ(checksum, 4868u + 40u - 1u);
            // No definition counts 0, no tick 0xFFFFFFFF.
            const unit_factory_deliverable_progress empty;
            EXPECT_EQ(make_checksum_unit_factory_deliverable_progress(checksum, empty), 0xFFFFFFFEu);

            // More entries than the caller allows is a reader error.
            unit_factory_garrison_queue_record limited;
            limited.max_count = 1;
            const std::vector<std::string> errors = read_state_text(world, text, limited);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("size overflow"), std::string::npos);
            EXPECT_TRUE(limited.deliverables.empty());
        }
    } // namespace
} // namespace velk
