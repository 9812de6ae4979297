#include "game/simulations/buffs/simulation_buffs.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/antimatter/unit_antimatter.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <optional>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        TEST(simulation_updates_test, influence_grows_by_the_scaled_rate_and_at_most_one_point_per_run)
        {
            struct influence_case
            {
                influence_point_rate rate;
                f32 progress_before;
                u32 points_after;
                f32 progress_after;
            };
            // Each run is 0.25 s.
            const influence_case cases[] = {
                // (1 + 1) x (1 + 0.5) x 0.25 = 0.75.
                {{1.f, 1.f, 0.5f}, 0.f, 5, 0.75f},
                // (1 + 1) / (1 + 1) x 0.25 = 0.25.
                {{1.f, 1.f, -1.f}, 0.5f, 5, 0.75f},
                // Reaching 1 gains one point and drops the excess.
                {{4.f, 0.f, 0.f}, 0.5f, 6, 0.f},
                // However high the rate, one point per run.
                {{1000.f, 0.f, 0.f}, 0.f, 6, 0.f},
                // A negative rate makes no progress.
                {{-4.f, 1.f, 0.f}, 0.5f, 5, 0.5f},
            };
            for (const influence_case& each : cases)
            {
                test_world world;
                player* const p = world.add_player(0);
                p->influence.current_influence_points = 5;
                p->influence.max_influence_points = 10;
                p->influence.influence_point_progress = each.progress_before;
                p->influence.set_influence_point_rate(each.rate);
                world.sim.update_player_influence();
                EXPECT_EQ(p->influence.current_influence_points, each.points_after) << each.rate.scalar;
                EXPECT_FLOAT_EQ(p->influence.influence_point_progress, each.progress_after) << each.rate.scalar;
            }
        }

        TEST(simulation_updates_test, influence_is_instant_with_the_option_and_stops_at_the_maximum)
        {
            test_world world;
            player* const instant = world.add_player(0);
            player* const full = world.add_player(1);
            instant->options.set_enabled(player_option::instant_influence_points, true);
            instant->influence.max_influence_points = 3;
            full->influence.current_influence_points = 3;
            full->influence.max_influence_points = 3;
            full->influence.set_influence_point_rate({1000.f, 0.f, 0.f});
            world.run_until_tick(25);
            EXPECT_EQ(instant->influence.current_influence_points, 1u);
            EXPECT_EQ(instant->influence.influence_point_progress, 0.f);
            EXPECT_EQ(full->influence.current_influence_points, 3u);
            EXPECT_EQ(full->influence.influence_point_progress, 0.f);
        }

        TEST(simulation_updates_test, unity_mana_restores_towards_its_maximum)
        {
            struct mana_case
            {
                f32 before;
                f32 after;
            };
            // The unity player's maximum is 50 and it restores 4 per second:
            // 1 per run of 0.25 s.
            const mana_case cases[] = {{10.f, 11.f}, {49.5f, 50.f}, {50.f, 50.f}, {80.f, 50.f}};
            for (const mana_case& each : cases)
            {
                test_world world;
                player* const with_unity = world.add_player(0, "test_player_with_unity");
                player* const without_unity = world.add_player(1);
                with_unity->unity.current_mana = each.before;
                without_unity->unity.current_mana = each.before;
                world.sim.update_player_unity_mana();
                EXPECT_FLOAT_EQ(with_unity->unity.current_mana, each.after) << each.before;
                EXPECT_EQ(without_unity->unity.current_mana, each.before);
            }
        }

        TEST(simulation_updates_test, a_modifier_expiring_at_the_current_tick_stays_until_the_next_run)
        {
            test_world world;
            player* const p = world.add_player(0);
            std::vector<player_timed_modifier>& modifiers = p->modifiers.get_timed_modifiers();
            modifiers = {
                {1, 0, 0, simulation_tick(49)}, {2, 0, 0, simulation_tick(50)}, {3, 0, 0, simulation_tick(120)}};
            world.run_until_tick(50);
            ASSERT_EQ(modifiers.size(), 2u);
            EXPECT_EQ(modifiers[0].source, 2u);
            EXPECT_EQ(modifiers[1].source, 3u);
            EXPECT_EQ(p->modifiers.get_update_count(), 1u);
            world.run_until_tick(100);
            EXPECT_EQ(modifiers.size(), 1u);
            EXPECT_EQ(p->modifiers.get_update_count(), 2u);
            world.run_until_tick(150);
            EXPECT_TRUE(modifiers.empty());
            EXPECT_EQ(p->modifiers.get_update_count(), 3u);
        }

        TEST(simulation_updates_test, planets_regenerate_unless_recovering_from_bombing)
        {
            struct planet_case
            {
                bool is_recovering;
                f32 health_before;
                f32 shield_before;
                f32 health_after;
                f32 shield_after;
            };
            // The owner's defense level gives maxima of 100 health and 40
            // shields; modifiers restore 10 and 5 per second; a planet run
            // covers 1 s.
            const planet_case cases[] = {
                {false, 50.f, 20.f, 60.f, 25.f},   {false, 95.f, 38.f, 100.f, 40.f}, {false, 100.f, 40.f, 100.f, 40.f},
                {false, 120.f, 50.f, 120.f, 50.f}, {true, 50.f, 20.f, 50.f, 20.f},
            };
            for (const planet_case& each : cases)
            {
                test_world world;
                player* const owner = world.add_player(0, "test_player_planets");
                unit* const well = world.place_gravity_well({});
                unit* const planet = world.place_planet(well, {});
                change_unit_owner_player(world.sim, *planet, owner, false, true, true);
                planet_data& data = *planet->get_planet_data();
                data.buff_modifier_values[static_cast<std::size_t>(planet_modifier_type::health_points_restore_rate)] =
                    {10.f, 0.f};
                data.buff_modifier_values[static_cast<std::size_t>(planet_modifier_type::shield_points_restore_rate)] =
                    {5.f, 0.f};
                ASSERT_EQ(data.get_max_health_points(), 100.f);
                ASSERT_EQ(data.compute_max_shield_points(false), 40.f);
                data.is_recovering_from_bombing = each.is_recovering;
                data.current_health_points = each.health_before;
                data.current_shield_points = each.shield_before;
                // Every planet is in one bucket of 100: one run in 100 ticks.
                world.run_until_tick(100);
                EXPECT_FLOAT_EQ(data.current_health_points, each.health_after) << each.health_before;
                EXPECT_FLOAT_EQ(data.current_shield_points, each.shield_after) << each.health_before;
            }
        }

        TEST(simulation_updates_test, antimatter_restores_only_for_a_living_finished_unit)
        {
            struct antimatter_case
            {
                std::optional<f32> build_percentage;
                bool is_dead;
                f32 before;
                f32 after;
            };
            // A maximum of 100 restoring 4 per second; an antimatter run
            // covers 0.5 s.
            const antimatter_case cases[] = {
                {std::nullopt, false, 10.f, 12.f},   {1.f, false, 10.f, 12.f},  {std::nullopt, false, 99.f, 100.f},
                {std::nullopt, false, 100.f, 100.f}, {0.5f, false, 10.f, 10.f}, {std::nullopt, true, 10.f, 10.f},
            };
            for (const antimatter_case& each : cases)
            {
                test_world world;
                // The dead ship waits 5 s for its release, longer than the run.
                create_unit_params params = world.make_params(each.is_dead ? "test_wreck" : "test_ship");
                if (each.build_percentage.has_value())
                {
                    params.build_params.emplace().build_percentage = *each.build_percentage;
                }
                unit* const ship = world.stage_unit(params);
                world.commit();
                if (each.is_dead)
                {
                    ship->get_health().try_make_dead(world.sim, {});
                }
                ship->get_antimatter()->set_current_antimatter(each.before);
                // The ship (id 0) is in bucket 0 of 50.
                world.run_until_tick(50);
                EXPECT_FLOAT_EQ(ship->get_antimatter()->get_current_antimatter(), each.after) << each.before;
            }
        }

        TEST(simulation_updates_test, a_scuttling_unit_dies_once_the_scuttle_duration_has_passed)
        {
            test_world world;
            unit* const ship = world.create_unit("test_wreck");
            // The unit uniforms' scuttle duration is 30 s; the health run of
            // the ship (id 0) comes every 50 ticks.
            ship->get_health().scuttle_timer = simulation_tick(0);
            world.run_until_tick(2950);
            EXPECT_FALSE(ship->get_health().is_dead());
            world.run_until_tick(3000);
            EXPECT_TRUE(ship->get_health().is_dead());
        }

        TEST(simulation_updates_test, the_pending_damage_window_covers_the_managers_interval_from_its_second_run)
        {
            test_world world;
            EXPECT_EQ(world.sim.get_pending_damage_window(), std::nullopt);
            world.run_until_tick(5);
            EXPECT_EQ(world.sim.get_pending_damage_window(), std::nullopt);
            world.run_until_tick(10);
            const auto seconds = [](u32 tick) { return simulation_time::get_tick_seconds(simulation_tick(tick)); };
            EXPECT_EQ(world.sim.get_pending_damage_window(), (pending_damage_window{0.0, seconds(10)}));
            world.run_until_tick(20);
            EXPECT_EQ(world.sim.get_pending_damage_window(), (pending_damage_window{seconds(10), seconds(20)}));
        }

        TEST(simulation_updates_test, buff_updates_that_keep_creating_buffs_stop_after_101_with_one_alert)
        {
            test_world world;
            unit* const ship = world.create_unit("test_ship");
            simulation_buffs& buffs = world.sim.get_buffs();
            const buff_definition& definition = velk::testing::test_world_data::get().buff("test_buff");
            u32 update_count = 0;
            handler_recorder recorder;
            const u32 ran = buffs.repeat_updates([&] {
                ++update_count;
                buffs.update(world.sim);
                buffs.create_buff(definition, *ship);
            });
            EXPECT_EQ(update_count, 101u);
            EXPECT_EQ(ran, 101u);
            EXPECT_EQ(recorder.alert_texts(), std::vector<std::string>{"Infinite pending buffs detected? First pending "
                                                                       "buff : <buff(pending : test_buff)[0]>"});

            // An update that creates nothing runs once.
            update_count = 0;
            EXPECT_EQ(buffs.repeat_updates([&] {
                ++update_count;
                buffs.update(world.sim);
            }),
                      1u);
            EXPECT_EQ(update_count, 1u);
        }

        TEST(simulation_updates_test, the_statistics_snapshot_counts_each_players_owned_wells)
        {
            test_world world;
            player* const first = world.add_player(0);
            player* const second = world.add_player(3);
            for (int i = 0; i < 3; ++i)
            {
                world.place_gravity_well({})->get_gravity_well_data()->set_owner(named_integral<u16>(0), i != 2);
            }
            world.place_gravity_well({})->get_gravity_well_data()->set_owner(named_integral<u16>(3), true);
            world.run_until_tick(3000);
            ASSERT_EQ(first->statistics.get_snapshots().size(), 1u);
            const auto wells = player_statistic_type::dominant_culture_gravity_wells;
            EXPECT_EQ(first->statistics.get_snapshots()[0].get(wells), 2.f);
            EXPECT_EQ(first->statistics.get_snapshots()[0].tick, simulation_tick(3000));
            EXPECT_EQ(second->statistics.get_snapshots()[0].get(wells), 1.f);
        }
    } // namespace
} // namespace velk
