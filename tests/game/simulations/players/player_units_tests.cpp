#include "game/simulations/players/player_units.h"

#include "engine/random/random_stream.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/unit.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        // The names of the player's lists that hold the unit.
        std::vector<std::string> player_lists_holding(const player_units& units, const unit* held)
        {
            const std::vector<std::pair<std::string, const std::vector<unit*>*>> lists = {
                {"all_units", &units.get_all_units()},
                {"all_units_with_items", &units.get_all_units_with_items()},
                {"ships", &units.get_ships()},
                {"ships_with_components", &units.get_ships_with_components()},
                {"starbases", &units.get_starbases()},
                {"planets", &units.get_planets()},
                {"exotic_factories", &units.get_exotic_factories()},
                {"unit_factories", &units.get_unit_factories()},
                {"detached_passive_income", &units.get_detached_passive_income_units()},
                {"detached_research", &units.get_detached_research_providers()},
                {"detached_culture", &units.get_detached_culture_providers()},
                {"detached_unity", &units.get_detached_unity_providers()},
                {"detached_trade_ports", &units.get_detached_trade_ports()},
                {"all_trade_ports", &units.get_all_trade_ports()},
                {"special_operation_units", &units.get_special_operation_units()},
                {"potential_ruler_ships", &units.get_potential_ruler_ships()},
            };
            std::vector<std::string> names;
            for (const auto& [name, list] : lists)
            {
                if (std::find(list->begin(), list->end(), held) != list->end())
                {
                    names.push_back(name);
                }
            }
            return names;
        }

        void expect_player_units_empty(const player_units& units)
        {
            EXPECT_TRUE(units.get_all_units().empty());
            EXPECT_TRUE(units.get_planets().empty());
            EXPECT_TRUE(units.get_planet_type_uniform_indices().empty());
            EXPECT_EQ(units.get_used_supply(), 0);
            EXPECT_EQ(units.get_used_supply_in_future(), 0);
            EXPECT_TRUE(units.get_unit_counts_by_def().empty());
            EXPECT_EQ(units.get_total_ship_count(), 0u);
            EXPECT_EQ(units.get_total_structure_count(), 0u);
            for (const u64 count : units.get_unit_counts_by_tag())
            {
                EXPECT_EQ(count, 0u);
            }
            for (const u64 count : units.get_unit_counts_by_build_kind())
            {
                EXPECT_EQ(count, 0u);
            }
        }

        TEST(player_units_test, each_kind_of_unit_lands_in_its_lists_and_counters_and_leaves_them)
        {
            struct unit_kind_case
            {
                std::string definition;
                std::vector<std::string> lists;
                u64 ships;
                u64 structures;
                i32 supply;
            };
            const std::vector<unit_kind_case> cases = {
                {"unit_scout", {"all_units", "ships"}, 1, 0, 2},
                {"test_fleet", {}, 0, 0, 0},
                {"test_rally_point", {}, 0, 0, 0},
                // A planet is never a detached provider, whatever it carries.
                {"test_planet", {"all_units", "all_units_with_items", "planets"}, 0, 0, 0},
                // Structures standing on no planet are pseudo structures: a
                // factory among them is one of the player's unit factories.
                {"unit_factory", {"all_units", "unit_factories"}, 0, 1, 0},
                {"test_factory", {"all_units", "starbases", "exotic_factories", "unit_factories"}, 0, 1, 0},
                {"unit_trade_port", {"all_units", "detached_trade_ports", "all_trade_ports"}, 0, 1, 0},
                {"test_ship",
                 {"all_units", "all_units_with_items", "detached_research", "detached_unity", "potential_ruler_ships"},
                 0,
                 0,
                 1},
            };
            for (const unit_kind_case& each : cases)
            {
                test_world world;
                player* owner = world.add_player(0);
                unit* well = world.place_gravity_well({});
                unit* owned = nullptr;
                if (each.definition == "test_planet")
                {
                    owned = world.place_planet(well, {3000.0, 0.0, 0.0});
                    change_unit_owner_player(world.sim, *owned, owner, false, true, true);
                }
                else
                {
                    owned = world.create_unit(each.definition, well, owner, {100.0, 0.0, 0.0});
                }
                EXPECT_EQ(player_lists_holding(owner->units, owned), each.lists) << each.definition;
                EXPECT_EQ(owner->units.get_total_ship_count(), each.ships) << each.definition;
                EXPECT_EQ(owner->units.get_total_structure_count(), each.structures) << each.definition;
                EXPECT_EQ(owner->units.get_used_supply(), each.supply) << each.definition;
                EXPECT_EQ(owner->units.get_unit_count_of_definition(*owned->get_definition()), 1u) << each.definition;

                change_unit_owner_player(world.sim, *owned, nullptr, false, true, true);
                // A factory's rally point goes with the next commit.
                world.commit();
                EXPECT_EQ(player_lists_holding(owner->units, owned), std::vector<std::string>{}) << each.definition;
                expect_player_units_empty(owner->units);
            }
        }

        TEST(player_units_test, adding_then_removing_a_mix_in_any_order_restores_everything)
        {
            test_world world;
            player* owner = world.add_player(0);
            unit* well = world.place_gravity_well({});
            const u32 empty_checksum = owner->units.make_checksum();
            std::vector<unit*> owned;
            const std::vector<std::string> mix = {"unit_scout",   "unit_carrier", "test_ship",       "unit_factory",
                                                  "test_factory", "test_fleet",   "unit_trade_port", "unit_scout"};
            for (std::size_t i = 0; i < mix.size(); ++i)
            {
                owned.push_back(world.create_unit(mix[i], well, owner, {100.0 * static_cast<f64>(i + 1), 0.0, 0.0}));
            }
            unit* planet = world.place_planet(well, {5000.0, 0.0, 0.0});
            change_unit_owner_player(world.sim, *planet, owner, false, true, true);
            owned.push_back(planet);
            EXPECT_EQ(owner->units.get_used_supply(), 2 + 10 + 1 + 2);
            EXPECT_EQ(owner->units.get_highest_used_supply(), 15);
            EXPECT_EQ(owner->units.get_total_ship_count(), 3u);

            std::mt19937 order(7);
            std::shuffle(owned.begin(), owned.end(), order);
            for (unit* each : owned)
            {
                change_unit_owner_player(world.sim, *each, nullptr, false, true, true);
            }
            // The factories' rally points go with the next commit.
            world.commit();
            expect_player_units_empty(owner->units);
            EXPECT_EQ(owner->units.get_highest_used_supply(), 15);
            EXPECT_NE(owner->units.make_checksum(), empty_checksum);
        }

        TEST(player_units_test, two_planets_of_one_type_keep_one_index_until_both_are_gone)
        {
            test_world world;
            player* owner = world.add_player(0);
            unit* well = world.place_gravity_well({});
            unit* first = world.place_planet(well, {3000.0, 0.0, 0.0});
            unit* second = world.place_planet(well, {-3000.0, 0.0, 0.0});
            world.listener.clear();
            change_unit_owner_player(world.sim, *first, owner, false, true, true);
            change_unit_owner_player(world.sim, *second, owner, false, true, true);
            EXPECT_EQ(owner->units.get_planet_type_uniform_indices().size(), 1u);
            EXPECT_EQ(world.listener.events_starting_with("player_planets_changed").size(), 2u);

            const random_stream before = world.sim.get_random_stream();
            change_unit_owner_player(world.sim, *first, nullptr, false, true, true);
            EXPECT_EQ(owner->units.get_planet_type_uniform_indices().size(), 1u);
            // The first planet lost draws the computer player's start tick once.
            const simulation_tick start_tick = owner->ai.add_planet_invulnerable_starbase_item_start_tick;
            ASSERT_TRUE(start_tick.has_value());
            EXPECT_GE(start_tick.value(), 6000u);
            EXPECT_LE(start_tick.value(), 120000u);
            EXPECT_NE(world.sim.get_random_stream(), before);
            change_unit_owner_player(world.sim, *second, nullptr, false, true, true);
            EXPECT_TRUE(owner->units.get_planet_type_uniform_indices().empty());
            EXPECT_EQ(owner->ai.add_planet_invulnerable_starbase_item_start_tick, start_tick);
        }

        TEST(player_units_test, the_first_ruler_ship_raises_its_event_once_and_again_after_a_gap)
        {
            test_world world;
            player* owner = world.add_player(0);
            unit* well = world.place_gravity_well({});
            unit* first = world.create_unit("test_ship", well, owner, {100.0, 0.0, 0.0});
            unit* second = world.create_unit("test_ship", well, owner, {200.0, 0.0, 0.0});
            world.listener.clear();
            owner->units.add_temporary_ruler_ship(world.sim, *first);
            owner->units.add_temporary_ruler_ship(world.sim, *second);
            EXPECT_EQ(world.listener.events_starting_with("player_added_first_ruler_ship").size(), 1u);
            EXPECT_EQ(owner->units.get_alive_ruler_ships(), (std::vector<unit*>{first, second}));

            change_unit_owner_player(world.sim, *first, nullptr, false, true, true);
            change_unit_owner_player(world.sim, *second, nullptr, false, true, true);
            EXPECT_TRUE(owner->units.get_alive_ruler_ships().empty());
            change_unit_owner_player(world.sim, *first, owner, false, true, true);
            owner->units.add_temporary_ruler_ship(world.sim, *first);
            EXPECT_EQ(world.listener.events_starting_with("player_added_first_ruler_ship").size(), 2u);
        }

        TEST(player_units_test, a_dead_unit_leaves_the_counts_when_it_dies_and_not_again_when_it_goes)
        {
            test_world world;
            player* owner = world.add_player(0);
            unit* well = world.place_gravity_well({});
            unit* scout = world.create_unit("unit_scout", well, owner, {100.0, 0.0, 0.0});
            EXPECT_EQ(owner->units.get_used_supply(), 2);
            EXPECT_TRUE(scout->get_health().try_make_dead(world.sim, {}));
            EXPECT_EQ(owner->units.get_used_supply(), 0);
            EXPECT_EQ(owner->units.get_all_units(), std::vector<unit*>{scout});
            change_unit_owner_player(world.sim, *scout, nullptr, false, true, true);
            expect_player_units_empty(owner->units);
        }

        TEST(player_units_test, a_small_checksum_matches_the_hand_worked_sum)
        {
            test_world world;
            player* owner = world.add_player(0);
            const u32 empty = owner->units.make_checksum();
            // Every list empty (0), both level indices unset (0), the six
            // integers 0; the two floats F(0.f) each; the three empty limit
            // maps count 1 each, weighted 1, 2, 3; the 20 tag slots and the 20
            // build kind slots F(u64 0) each, weighted 1 to 20 (210 times);
            // the two totals F(u64 0) each.
            const u32 zero_count = fletcher32_of(u64{0});
            EXPECT_EQ(empty, 2 * fletcher32_of(0.f) + 6u + 420u * zero_count + 2u * zero_count);

            unit* well = world.place_gravity_well({});
            unit* scout = world.create_unit("unit_scout", well, owner, {100.0, 0.0, 0.0});
            EXPECT_NE(owner->units.make_checksum(), empty);
            change_unit_owner_player(world.sim, *scout, nullptr, false, true, true);
        }
    } // namespace
} // namespace velk
