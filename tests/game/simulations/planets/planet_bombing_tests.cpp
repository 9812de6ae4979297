#include "game/simulations/planets/planet_bombing.h"

#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <optional>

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

            planet_bombing make_bombing(f32 amount, f32 duration = 0.f) const
            {
                planet_bombing bombing;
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
            EXPECT_TRUE(apply_planet_bombing(fixture.world.sim, fixture.make_bombing(100.f), std::nullopt));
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
            apply_planet_bombing(fixture.world.sim, fixture.make_bombing(20.f), std::nullopt);
            EXPECT_EQ(fixture.data().current_shield_points, 10.f);
            EXPECT_EQ(fixture.data().current_health_points, 50.f);
            EXPECT_EQ(bombing_statistic(*fixture.attacker, player_statistic_type::planet_bombing_damage_dealt), 0.f);
        }

        TEST(planet_bombing_test, a_timed_bombing_deals_the_share_of_each_window)
        {
            bombing_world fixture;
            fixture.planet->get_planet_data()->current_shield_points = 0.f;
            fixture.planet->get_planet_data()->current_health_points = 1000.f;
            const planet_bombing bombing = fixture.make_bombing(100.f, 10.f);
            // Without a window it waits.
            EXPECT_FALSE(apply_planet_bombing(fixture.world.sim, bombing, std::nullopt));
            EXPECT_EQ(fixture.data().current_health_points, 1000.f);
            for (int second = 0; second < 10; ++second)
            {
                const planet_bombing_damage_window window{100.0 + second, 101.0 + second};
                EXPECT_EQ(apply_planet_bombing(fixture.world.sim, bombing, window), second == 9) << second;
                EXPECT_NEAR(fixture.data().current_health_points, 1000.f - 10.f * static_cast<f32>(second + 1), 1e-3f);
            }
        }

        TEST(planet_bombing_test, a_timed_bombing_ends_without_damage_when_its_source_died)
        {
            bombing_world fixture;
            ASSERT_TRUE(fixture.ship->get_health().try_make_dead(fixture.world.sim, {}));
            EXPECT_TRUE(apply_planet_bombing(fixture.world.sim, fixture.make_bombing(100.f, 10.f),
                                             planet_bombing_damage_window{100.0, 101.0}));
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
                                             planet_bombing_damage_window{100.0, 101.0});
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
                planet_bombing bombing = fixture.make_bombing(100.f);
                bombing.source_player = nullptr;
                bombing.source_unit = nullptr;
                apply_planet_bombing(fixture.world.sim, bombing, std::nullopt);
                EXPECT_EQ(fixture.data().current_health_points, 0.f);
                EXPECT_EQ(fixture.planet->get_owner_player(), nullptr);
                EXPECT_EQ(bombing_statistic(*fixture.attacker, player_statistic_type::planet_kills), 0.f);
            }
        }
    } // namespace
} // namespace velk
