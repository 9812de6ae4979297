#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/economy/player_asset_income_rates.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/statistics/player_statistics.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::test_world_options;

        // Sets the credit tax levels of the shared uniforms for one test.
        class income_credit_tax_levels
        {
          public:
            income_credit_tax_levels(game_uniforms& uniforms, std::vector<player_tax_rate_level> levels)
                : _levels(uniforms.player.marginal_tax_rate_levels.credits),
                  _previous(std::exchange(_levels, std::move(levels)))
            {
            }
            ~income_credit_tax_levels() { _levels = std::move(_previous); }
            income_credit_tax_levels(const income_credit_tax_levels&) = delete;
            income_credit_tax_levels& operator=(const income_credit_tax_levels&) = delete;

          private:
            std::vector<player_tax_rate_level>& _levels;
            std::vector<player_tax_rate_level> _previous;
        };

        test_world_options income_world_options()
        {
            test_world_options options;
            options.options.float_options[static_cast<std::size_t>(simulation_float_option::asset_income_rate_scalar)] =
                2.f;
            return options;
        }

        TEST(player_asset_income_rates_test, the_tax_takes_each_band_and_leaves_income_past_the_last_level)
        {
            test_world world;
            player* const owner = world.add_player(0);
            // The bands 100, 200 and the rest at 0.1, 0.2 and 0.5.
            const income_credit_tax_levels levels(world.sim.get_uniforms(),
                                                  {{100.f, 0.1f}, {300.f, 0.2f}, {std::nullopt, 0.5f}});
            struct tax_case
            {
                f32 taxable;
                f32 tax;
            };
            for (const tax_case& each : {tax_case{500.f, -150.f}, tax_case{50.f, -5.f}, tax_case{0.f, 0.f},
                                         tax_case{-20.f, 0.f}, tax_case{300.f, -50.f}})
            {
                owner->modifiers.income_rate_values[0].additive = each.taxable;
                const player_asset_income_rates rates = owner->assets.compute_income_rates(world.sim, *owner);
                EXPECT_EQ(rates.empire_modifier_rates[0], each.taxable);
                EXPECT_EQ(rates.tax_rates[0], each.tax) << each.taxable;
                EXPECT_EQ(rates.tax_rates[1], 0.f);
            }
            const income_credit_tax_levels bounded(world.sim.get_uniforms(), {{100.f, 0.5f}});
            owner->modifiers.income_rate_values[0].additive = 250.f;
            EXPECT_EQ(owner->assets.compute_income_rates(world.sim, *owner).tax_rates[0], -50.f);
        }

        TEST(player_asset_income_rates_test, planets_units_modifiers_and_trade_fill_the_breakdown_and_the_statistics)
        {
            test_world world(income_world_options());
            player* const owner = world.add_player(0, "test_player_planets");
            unit* const well = world.place_gravity_well({});
            std::vector<unit*> planets;
            for (const double x : {0.0, 2'000.0})
            {
                planets.push_back(world.place_planet(well, {x, 0.0, 0.0}));
                change_unit_owner_player(world.sim, *planets.back(), owner, false, false, false);
            }
            // The home planet pays no maintenance; the other pays its level's.
            owner->home_planet.set_home_planet(planets[0]);
            planets[0]->get_planet_data()->current_level = planet_level{1};
            planets[1]->get_planet_data()->current_level = planet_level{1};
            owner->modifiers.income_rate_values = {modifier_values{487.f, 5.f}, modifier_values{}, modifier_values{}};
            owner->trade.income_rates.metal = 2.f;
            const income_credit_tax_levels levels(world.sim.get_uniforms(),
                                                  {{100.f, 0.1f}, {300.f, 0.2f}, {std::nullopt, 0.5f}});

            const player_asset_income_rates rates = owner->assets.compute_income_rates(world.sim, *owner);
            EXPECT_EQ(rates.planet_track_rates, (asset_rates{8.f, 2.f, 0.f}));
            EXPECT_EQ(rates.home_planet_rates, (asset_rates{5.f, 0.f, 1.5f}));
            EXPECT_EQ(rates.planet_maintenance_cost_rates, (asset_rates{-2.5f, 0.f, 0.f}));
            // Only the additive part of the empire modifier counts.
            EXPECT_EQ(rates.empire_modifier_rates, (asset_rates{487.f, 0.f, 0.f}));
            EXPECT_EQ(rates.trade_rates, (asset_rates{0.f, 2.f, 0.f}));
            EXPECT_EQ(rates.tax_rates, (asset_rates{-150.f, 0.f, 0.f}));
            EXPECT_EQ(rates.income_scalar, 2.f);
            EXPECT_EQ(rates.get_taxable_income_rates(), (asset_values{500.f, 4.f, 1.5f}));
            EXPECT_EQ(rates.get_total_income_rates(true), (asset_values{695.f, 8.f, 3.f}));
            EXPECT_TRUE(rates.has_any_income_rate(asset_type::crystal));

            owner->statistics.take_snapshot(world.sim, *owner, simulation_tick(0), 0);
            const player_statistics_snapshot& snapshot = owner->statistics.get_snapshots().back();
            using type = player_statistic_type;
            const std::vector<std::pair<type, f32>> expected = {
                {type::credit_total_income_rate, 695.f},
                {type::credit_income_rate_from_planet_tracks, 8.f},
                {type::credit_income_rate_from_trade_ports, 0.f},
                {type::credit_income_rate_from_other, 492.f},
                {type::credit_planet_maintenance_cost_rate, -2.5f},
                {type::credit_tax_rate, -150.f},
                {type::metal_total_income_rate, 8.f},
                {type::metal_income_rate_from_planet_tracks, 2.f},
                {type::metal_income_rate_from_asteroids, 0.f},
                {type::metal_income_rate_from_trade_ports, 2.f},
                {type::metal_income_rate_from_other, 0.f},
                {type::crystal_total_income_rate, 3.f},
                {type::crystal_income_rate_from_other, 1.5f},
                {type::crystal_tax_rate, 0.f},
            };
            for (const auto& [statistic, value] : expected)
            {
                EXPECT_EQ(snapshot.get(statistic), value) << to_string(statistic);
            }

            // A planet's maintenance stops past the listed levels; a player
            // without planets earns nothing.
            planets[1]->get_planet_data()->current_level = planet_level{2};
            EXPECT_EQ(owner->assets.compute_income_rates(world.sim, *owner).planet_maintenance_cost_rates[0], 0.f);
            player* const poor = world.add_player(1);
            const player_asset_income_rates none = poor->assets.compute_income_rates(world.sim, *poor);
            EXPECT_FALSE(none.has_any_income_rate(asset_type::metal));
            EXPECT_EQ(none.get_total_income_rates(true), (asset_values{}));
        }
    } // namespace
} // namespace velk
