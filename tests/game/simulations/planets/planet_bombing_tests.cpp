#include "game/simulations/planets/planet_bombing.h"

#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/planets/pending_planet_bombing_manager.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/unit.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        f32 bombing_statistic(const player& owner, player_statistic_type type)
        {
            return owner.statistics.accumulated_statistic_values[static_cast<std::size_t>(type)];
        }

        // A planet of the defender with 30 shields and 50 health, and an
        // attacker's ship in its well.
        struct bombing_world
        {
            bombing_world()
            {
                attacker = world.add_player(0);
                defender = world.add_player(1);
                unit* const well = world.place_gravity_well({});
                planet = world.place_planet(well, {300.0, 0.0, 0.0});
                change_unit_owner_player(world.sim, *planet, defender, false, true, true);
                planet->get_planet_data()->current_shield_points = 30.f;
                planet->get_planet_data()->current_health_points = 50.f;
                ship = world.create_unit("test_ship", well, attacker, {600.0, 0.0, 0.0});
            }

            pending_planet_bombing make_bombing(f32 amount, f32 duration = 0.f) const
            {
                pending_planet_bombing bombing;
                bombing.execute_time = 100.0;
                bombing.destination_planet = planet;
                bombing.source_unit = ship;
                bombing.source_player = attacker;
                bombing.bombing_damage_amount = amount;
                bombing.damage_duration = duration;
                return bombing;
            }

            const planet_data& data() const { return *planet->get_planet_data(); }

            test_world world;
            player* attacker = nullptr;
            player* defender = nullptr;
            unit* planet = nullptr;
            unit* ship = nullptr;
        };

        TEST(planet_bombing_test, an_instant_bombing_takes_shields_then_health_and_neutralizes)
        {
            bombing_world fixture;
            buff_trigger_recorder triggers;
            EXPECT_TRUE(apply_planet_bombing(fixture.world.sim, fixture.make_bombing(100.f), std::nullopt));
            ASSERT_GE(triggers.runs.size(), 4u);
            EXPECT_EQ(std::vector<std::string>(triggers.runs.begin(), triggers.runs.begin() + 4),
                      (std::vector<std::string>{
                          "on_unit_planet_bombed_by_current_spawner " + fixture.ship->to_string(),
                          "on_current_spawner_planet_bombed " + fixture.planet->to_string(),
                          "on_unit_planet_made_dead_by_current_spawner " + fixture.ship->to_string(),
                          "on_current_spawner_planet_made_dead " + fixture.planet->to_string(),
                      }));
            EXPECT_EQ(fixture.data().current_shield_points, 0.f);
            EXPECT_EQ(fixture.data().current_health_points, 0.f);
            EXPECT_EQ(fixture.planet->get_owner_player(), nullptr);
            EXPECT_EQ(bombing_statistic(*fixture.attacker, player_statistic_type::planet_bombing_damage_dealt), 50.f);
            EXPECT_EQ(bombing_statistic(*fixture.attacker, player_statistic_type::planet_kills), 1.f);
            EXPECT_EQ(fixture.data().last_bombed_timer, fixture.world.sim.get_current_tick());
        }

        TEST(planet_bombing_test, shields_that_absorb_everything_leave_health_and_statistics)
        {
            bombing_world fixture;
            buff_trigger_recorder triggers;
            apply_planet_bombing(fixture.world.sim, fixture.make_bombing(20.f), std::nullopt);
            EXPECT_TRUE(triggers.runs.empty());
            EXPECT_EQ(fixture.world.listener.events_starting_with("planet_being_bombed").size(), 1u);
            EXPECT_EQ(fixture.data().current_shield_points, 10.f);
            EXPECT_EQ(fixture.data().current_health_points, 50.f);
            EXPECT_EQ(bombing_statistic(*fixture.attacker, player_statistic_type::planet_bombing_damage_dealt), 0.f);
        }

        TEST(planet_bombing_test, a_timed_bombing_deals_the_share_of_each_window)
        {
            bombing_world fixture;
            fixture.planet->get_planet_data()->current_shield_points = 0.f;
            fixture.planet->get_planet_data()->current_health_points = 1000.f;
            const pending_planet_bombing bombing = fixture.make_bombing(100.f, 10.f);
            // Without a window it waits.
            EXPECT_FALSE(apply_planet_bombing(fixture.world.sim, bombing, std::nullopt));
            EXPECT_EQ(fixture.data().current_health_points, 1000.f);
            for (int second = 0; second < 10; ++second)
            {
                const pending_damage_window window{100.0 + second, 101.0 + second};
                EXPECT_EQ(apply_planet_bombing(fixture.world.sim, bombing, window), second == 9) << second;
                EXPECT_NEAR(fixture.data().current_health_points, 1000.f - 10.f * static_cast<f32>(second + 1), 1e-3f);
            }
        }

        TEST(planet_bombing_test, a_timed_bombing_ends_without_damage_when_its_source_died)
        {
            bombing_world fixture;
            ASSERT_TRUE(fixture.ship->get_health().try_make_dead(fixture.world.sim, {}));
            EXPECT_TRUE(apply_planet_bombing(fixture.world.sim, fixture.make_bombing(100.f, 10.f),
                                             pending_damage_window{100.0, 101.0}));
            EXPECT_EQ(fixture.data().current_shield_points, 30.f);
        }

        TEST(planet_bombing_test, own_cease_fire_and_unowned_planets_take_nothing)
        {
            struct bombing_case
            {
                const char* name;
                f32 duration;
                bool expected_finished;
            };
            for (const bombing_case& each : {bombing_case{"instant", 0.f, true}, bombing_case{"timed", 10.f, false}})
            {
                for (int target = 0; target < 3; ++target)
                {
                    bombing_world fixture;
                    if (target == 0)
                    {
                        change_unit_owner_player(fixture.world.sim, *fixture.planet, fixture.attacker, false, true,
                                                 true);
                    }
                    else if (target == 1)
                    {
                        make_player_alliance(fixture.world.sim, *fixture.attacker, *fixture.defender,
                                             player_alliance_type::cease_fire);
                    }
                    else
                    {
                        change_unit_owner_player(fixture.world.sim, *fixture.planet, nullptr, false, true, true);
                    }
                    // A new owner resets the planet's points.
                    fixture.planet->get_planet_data()->current_shield_points = 30.f;
                    fixture.planet->get_planet_data()->current_health_points = 50.f;
                    const bool finished =
                        apply_planet_bombing(fixture.world.sim, fixture.make_bombing(100.f, each.duration),
                                             pending_damage_window{100.0, 101.0});
                    EXPECT_EQ(finished, each.expected_finished) << each.name << target;
                    EXPECT_EQ(fixture.data().current_shield_points, 30.f) << each.name << target;
                    EXPECT_EQ(fixture.data().current_health_points, 50.f) << each.name << target;
                }
            }
        }

        TEST(planet_bombing_test, kills_need_both_sides_options_and_an_owner)
        {
            {
                bombing_world fixture;
                fixture.defender->options.set_enabled(player_option::can_units_be_killed, false);
                apply_planet_bombing(fixture.world.sim, fixture.make_bombing(100.f), std::nullopt);
                EXPECT_EQ(fixture.data().current_health_points, 0.f);
                EXPECT_EQ(fixture.planet->get_owner_player(), fixture.defender);
            }
            {
                // A bombing without a source player or unit on an unowned
                // planet deals its damage but has no one to take the planet from.
                bombing_world fixture;
                change_unit_owner_player(fixture.world.sim, *fixture.planet, nullptr, false, true, true);
                pending_planet_bombing bombing = fixture.make_bombing(100.f);
                bombing.source_player = nullptr;
                bombing.source_unit = nullptr;
                apply_planet_bombing(fixture.world.sim, bombing, std::nullopt);
                EXPECT_EQ(fixture.data().current_health_points, 0.f);
                EXPECT_EQ(fixture.planet->get_owner_player(), nullptr);
                EXPECT_EQ(bombing_statistic(*fixture.attacker, player_statistic_type::planet_kills), 0.f);
            }
        }

        TEST(planet_bombing_test, the_manager_orders_by_time_and_lands_the_due_ones)
        {
            bombing_world fixture;
            simulation& sim = fixture.world.sim;
            pending_planet_bombing_manager& manager = sim.get_pending_planet_bombing_manager();
            const f64 now = sim.get_current_time();
            manager.add_pending_planet_bombing(sim, pending_planet_bombing_action::bomb_planet, *fixture.planet,
                                               fixture.ship, 5.f, 2.0, 0.f, true);
            manager.add_pending_planet_bombing(sim, pending_planet_bombing_action::bomb_planet, *fixture.planet,
                                               fixture.ship, 6.f, 1.0, 0.f, true);
            manager.add_pending_planet_bombing(sim, pending_planet_bombing_action::bomb_planet, *fixture.planet,
                                               fixture.ship, 7.f, 1.0, 0.f, true);
            // Without delay: in front, so that the later one lands first.
            manager.add_pending_planet_bombing(sim, pending_planet_bombing_action::restore_planet_health,
                                               *fixture.planet, nullptr, 1'000.f, 0.0, 0.f, true);
            manager.add_pending_planet_bombing(sim, pending_planet_bombing_action::bomb_planet, *fixture.planet,
                                               fixture.ship, 40.f, 0.0, 0.f, true);
            std::vector<f32> amounts;
            for (const pending_planet_bombing& each : manager.get_pending_planet_bombings())
            {
                amounts.push_back(each.bombing_damage_amount);
            }
            EXPECT_EQ(amounts, (std::vector<f32>{40.f, 1'000.f, 6.f, 7.f, 5.f}));
            const pending_planet_bombing& first = manager.get_pending_planet_bombings().front();
            EXPECT_EQ(first.execute_time, now);
            EXPECT_EQ(first.source_player, fixture.attacker);

            // The bombing takes 30 shields and 10 health; the repair fills
            // the planet to its maximum and no further.
            manager.update(sim);
            EXPECT_EQ(manager.get_pending_planet_bombings().size(), 3u);
            EXPECT_EQ(fixture.data().current_shield_points, 0.f);
            EXPECT_EQ(fixture.data().current_health_points, fixture.data().get_max_health_points());
            EXPECT_EQ(bombing_statistic(*fixture.attacker, player_statistic_type::planet_bombing_damage_dealt), 10.f);
            EXPECT_EQ(fixture.world.listener.events_starting_with("planet_being_bombed").size(), 1u);

            // A released source leaves its bombings without a unit but with
            // their player; a released planet takes its bombings along.
            manager.remove_released_unit(*fixture.ship);
            for (const pending_planet_bombing& each : manager.get_pending_planet_bombings())
            {
                EXPECT_EQ(each.source_unit, nullptr);
                EXPECT_EQ(each.source_player, fixture.attacker);
            }
            manager.remove_released_unit(*fixture.planet);
            EXPECT_TRUE(manager.get_pending_planet_bombings().empty());
        }

        TEST(planet_bombing_test, a_queued_timed_bombing_deals_its_amount_over_the_window_ticks)
        {
            bombing_world fixture;
            simulation& sim = fixture.world.sim;
            fixture.planet->get_planet_data()->current_shield_points = 0.f;
            fixture.planet->get_planet_data()->current_health_points = 1'000.f;
            sim.get_pending_planet_bombing_manager().add_pending_planet_bombing(
                sim, pending_planet_bombing_action::bomb_planet, *fixture.planet, fixture.ship, 100.f, 0.0, 1.f, true);
            // Nothing lands between the window ticks, every 20 ticks.
            while (sim.get_current_tick().value() % 20 != 19)
            {
                fixture.world.run_tick();
                EXPECT_EQ(bombing_statistic(*fixture.attacker, player_statistic_type::planet_bombing_damage_dealt),
                          0.f);
            }
            fixture.world.run_tick();
            EXPECT_GT(bombing_statistic(*fixture.attacker, player_statistic_type::planet_bombing_damage_dealt), 0.f);
            fixture.world.run_ticks(140);
            EXPECT_NEAR(bombing_statistic(*fixture.attacker, player_statistic_type::planet_bombing_damage_dealt), 100.f,
                        1e-3f);
            EXPECT_TRUE(sim.get_pending_planet_bombing_manager().get_pending_planet_bombings().empty());
        }

        TEST(planet_bombing_test, a_planet_bombed_to_neutral_is_announced_with_its_bomber)
        {
            bombing_world fixture;
            pending_planet_bombing bombing = fixture.make_bombing(100.f);
            bombing.show_enemy_planet_made_dead_from_bombing_notification = false;
            apply_planet_bombing(fixture.world.sim, bombing, std::nullopt);
            EXPECT_EQ(fixture.world.listener.events_starting_with("planet_made_dead_from_bombing"),
                      std::vector<std::string>{
                          fmt::format("planet_made_dead_from_bombing {} 0 true", fixture.planet->to_string())});
        }

        TEST(planet_bombing_test, destroying_strips_the_rewards_first_and_happens_once)
        {
            test_world world;
            player* const receiver = world.add_player(0);
            player* const owner = world.add_player(1);
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {300.0, 0.0, 0.0}, "test_destroyable_planet");
            change_unit_owner_player(world.sim, *planet, owner, false, true, true);
            receiver->command_state.assets = {};
            give_destroy_planet_rewards(world.sim, *planet, *receiver);
            EXPECT_EQ(receiver->command_state.assets, (asset_values{50.f, 20.f, 0.f}));
            EXPECT_EQ(world.listener.events_starting_with("destroy_planet_rewards_given"),
                      std::vector<std::string>{"destroy_planet_rewards_given " + planet->to_string() + " 0"});

            make_planet_destroyed(world.sim, *planet, false);
            EXPECT_TRUE(planet->get_planet_data()->is_destroyed);
            EXPECT_EQ(planet->get_owner_player(), nullptr);
            make_planet_destroyed(world.sim, *planet, false);
            EXPECT_EQ(world.listener.events_starting_with("unit_rendering_changed").size(), 1u);
        }

        TEST(planet_bombing_test, a_planet_without_a_destroyed_form_is_alerted_and_still_destroyed)
        {
            bombing_world fixture;
            {
                velk::testing::handler_recorder recorder;
                give_destroy_planet_rewards(fixture.world.sim, *fixture.planet, *fixture.attacker);
                make_planet_destroyed(fixture.world.sim, *fixture.planet, true);
                EXPECT_EQ(recorder.alert_texts(),
                          (std::vector<std::string>{
                              fmt::format("missing destroyed_planet for {}", fixture.planet->to_string()),
                              fmt::format("missing destroyed_planet for {}", fixture.planet->to_string())}));
            }
            EXPECT_TRUE(fixture.data().is_destroyed);
            EXPECT_EQ(fixture.planet->get_owner_player(), nullptr);
        }
    } // namespace
} // namespace velk
