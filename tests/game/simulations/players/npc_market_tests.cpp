#include "game/simulations/players/npc/npc_state.h"

#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/commands/economy_commands.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/npc/npc_uniforms.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/players/statistics/player_statistic_type.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"
#include "tests/game/test_world/validation_error_list.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;
        using velk::testing::validation_error_list;

        // Sets the game's NPC uniforms for one test and puts them back: three
        // demand levels (neutral, dearer, dearest), thresholds of 10 to 40
        // per playable player and a cooldown of one second.
        struct npc_market_uniforms_scope
        {
            npc_market_uniforms_scope() : saved(test_world_data::get().uniforms().player.npc)
            {
                npc_asset_market_uniforms& market = get().asset_market;
                market.demand_level_change_thresholds = {10.f, 20.f, 30.f, 40.f};
                market.demand_level_change_cooldown_duration = 1.f;
                market.demand_levels.assign(3, {});
                market.demand_levels[1].buy_credits_cost_scalar = 0.5f;
                market.demand_levels[1].sell_credits_received_scalar = 0.25f;
                market.demand_levels[2].buy_credits_cost_scalar = 1.f;
                market.demand_levels[2].sell_credits_received_scalar = 1.f;
                market.initial_demand_level = 0;
            }
            ~npc_market_uniforms_scope() { test_world_data::get().uniforms().player.npc = saved; }
            npc_uniforms& get() { return test_world_data::get().uniforms().player.npc; }

            npc_uniforms saved;
        };

        // Two playable players who have found the home well of an NPC that
        // runs all three markets (metal: sells at 2, buys at 4; crystal: 3
        // and 6; one exotic_default for 100) and starts allied to them.
        struct market_fixture
        {
            market_fixture()
            {
                trader = world.add_player(0);
                other = world.add_player(1);
                npc = world.add_npc_player(10, "test_npc_market");
                well = world.place_gravity_well({});
                npc->home_planet.set_home_planet(world.place_planet(well, {3000.0, 0.0, 0.0}));
                world.sim.finish_players_setup();
                world.sim.get_players().setup_after_generation(world.sim, {});
                trader->detection.add_gravity_well(well);
                other->detection.add_gravity_well(well);
                trader->command_state.assets = {1000.f, 100.f, 100.f};
            }

            npc_state& state() { return npc->npc_state; }
            npc_asset_market_state& metal() { return *state().metal_market_state; }

            void execute(command& executed, player_index issuing_player = player_index(0))
            {
                world.run_tick([&](simulation_tick) { executed.execute(world.sim, issuing_player); });
            }

            f32 buy_cost(asset_type type, f32 amount)
            {
                return state()
                    .make_can_buy_npc_market_asset_query(world.sim, *npc, trader, type, amount)
                    .assets_check.price.credits;
            }

            f32 sell_credits(asset_type type, f32 amount)
            {
                return state().get_npc_market_sell_credits(*npc, *trader, type, amount, world.sim);
            }

            npc_market_uniforms_scope uniforms;
            test_world world;
            player* trader = nullptr;
            player* other = nullptr;
            player* npc = nullptr;
            unit* well = nullptr;
        };

        TEST(npc_market_test, the_npc_level_is_the_first_threshold_covering_the_highest_supply_ever_used)
        {
            npc_market_uniforms_scope uniforms;
            uniforms.get().npc_level_minimum_fleet_supply_thresholds = {6, 10, 16, 20};
            test_world world;
            // No playable player: the highest supply counts as 0.
            world.add_npc_player(10);
            EXPECT_EQ(get_npc_level(world.sim), 0);
            player* first = world.add_player(0);
            player* second = world.add_player(1);
            unit* const well = world.place_gravity_well({});

            // Each step adds one unit of the supply to a player, then the
            // expected level: the greatest highest supply over the playable
            // players counts, whoever holds it.
            const std::vector<std::tuple<player*, std::string_view, i32>> steps = {
                {first, "test_supply_6", 0},  // 6 is at the first threshold
                {second, "test_supply_8", 1}, // the second player's 8
                {first, "test_supply_3", 1},  // 9 against 8
                {first, "test_supply_3", 2},  // 12
                {first, "test_supply_3", 2},  // 15
                {first, "test_supply_3", 3},  // 18 is within the last threshold
                {first, "test_supply_3", 3},  // 21 is past every threshold
            };
            for (const auto& [owner, definition, level] : steps)
            {
                world.create_unit(definition, well, owner);
                EXPECT_EQ(get_npc_level(world.sim), level) << owner->units.get_highest_used_supply();
            }
        }

        TEST(npc_market_test, the_game_start_opens_each_market_at_the_initial_demand_level)
        {
            market_fixture t;
            const simulation_players& players = t.world.sim.get_players();
            for (const npc_market_type market :
                 {npc_market_type::metal, npc_market_type::crystal, npc_market_type::exotic})
            {
                EXPECT_EQ(players.get_market_npc_player(market), t.npc);
            }
            EXPECT_TRUE(t.state().exotic_market_state.has_value());
            ASSERT_TRUE(t.state().crystal_market_state.has_value());
            npc_asset_market_state fresh;
            fresh.demand_level = 0;
            EXPECT_EQ(t.metal(), fresh);
            EXPECT_EQ(*t.state().crystal_market_state, fresh);
            EXPECT_FALSE(t.metal().last_demand_level_change_tick.has_value());
        }

        TEST(npc_market_test, prices_follow_the_definition_demand_and_modifiers_with_their_floors_and_caps)
        {
            market_fixture t;
            modifier_values& buy_metal =
                t.trader->modifiers
                    .npc_modifier_values[static_cast<std::size_t>(npc_modifier_type::buy_metal_credits_cost)];
            modifier_values& sell_metal =
                t.trader->modifiers
                    .npc_modifier_values[static_cast<std::size_t>(npc_modifier_type::sell_metal_credits_received)];

            // Buying 10 metal at 4: (base + additive) x f(scalar + demand), at
            // least one credit per unit.
            const std::vector<std::tuple<f32, f32, i32, f32>> buys = {
                {0.f, 0.f, 0, 40.f},    {0.f, -1.f, 0, 20.f}, // f(-1) halves
                {0.f, 1.f, 0, 80.f},                          // f(+1) doubles
                {10.f, 0.f, 0, 50.f},   {0.f, 0.f, 1, 60.f},  // demand level 1 adds 0.5
                {0.f, -0.5f, 1, 40.f},                        // -0.5 + 0.5 is neutral
                {0.f, -9.f, 0, 10.f},                         // 4 is below the amount
                {-100.f, 0.f, 0, 10.f},                       // so is a negative price
                {0.f, 0.f, 7, 40.f},                          // a level outside the list is neutral
            };
            for (const auto& [additive, scalar, level, cost] : buys)
            {
                buy_metal = {additive, scalar};
                t.metal().demand_level = level;
                EXPECT_FLOAT_EQ(t.buy_cost(asset_type::metal, 10.f), cost) << additive << " " << scalar << " " << level;
            }
            buy_metal = {};
            t.metal().demand_level = 0;
            // Crystal has its own prices and its own modifier types.
            EXPECT_FLOAT_EQ(t.buy_cost(asset_type::crystal, 10.f), 60.f);

            // Selling 10 metal at 2, never above 10 at the buy price of 4.
            const std::vector<std::tuple<f32, f32, i32, f32>> sales = {
                {0.f, 0.f, 0, 20.f},   {0.f, -1.f, 0, 10.f}, {0.f, 1.f, 0, 40.f},
                {0.f, 3.f, 0, 40.f},   {0.f, 0.f, 2, 40.f}, // demand level 2 adds 1
                {0.f, 0.f, 1, 25.f},                        // level 1 adds 0.25
                {-100.f, 0.f, 0, 0.f},                      // never below 0
                {100.f, 0.f, 0, 40.f},
            };
            for (const auto& [additive, scalar, level, credits] : sales)
            {
                sell_metal = {additive, scalar};
                t.metal().demand_level = level;
                EXPECT_FLOAT_EQ(t.sell_credits(asset_type::metal, 10.f), credits)
                    << additive << " " << scalar << " " << level;
            }
        }

        TEST(npc_market_test, queries_refuse_in_order_and_honour_exclusive_use_and_infinite_assets)
        {
            market_fixture t;
            const auto buy_status = [&t](const player* buyer, f32 amount = 10.f) {
                return t.state()
                    .make_can_buy_npc_market_asset_query(t.world.sim, *t.npc, buyer, asset_type::metal, amount)
                    .get_status()
                    .get_type();
            };
            const auto sell_status = [&t](const player* seller, f32 amount = 10.f) {
                return t.state()
                    .make_can_sell_npc_market_asset_query(t.world.sim, *t.npc, seller, asset_type::metal, amount)
                    .get_status()
                    .get_type();
            };
            using status = simulation_query_status_type;
            EXPECT_EQ(buy_status(t.trader), status::ok);
            EXPECT_EQ(sell_status(t.trader), status::ok);
            // 250 x 4 is all the credits; short of credits past that, and of
            // metal.
            EXPECT_EQ(buy_status(t.trader, 250.f), status::ok);
            EXPECT_EQ(buy_status(t.trader, 251.f), status::insufficient_credits);
            EXPECT_EQ(sell_status(t.trader, 101.f), status::insufficient_metal);
            EXPECT_EQ(sell_status(t.other), status::insufficient_metal);
            t.other->options.set_enabled(player_option::infinite_assets, true);
            const npc_market_asset_buy_query free =
                t.state().make_can_buy_npc_market_asset_query(t.world.sim, *t.npc, t.other, asset_type::metal, 10.f);
            EXPECT_EQ(free.get_status().get_type(), status::ok);
            EXPECT_EQ(free.assets_check.missing, asset_values{});
            EXPECT_EQ(sell_status(t.other), status::ok);
            t.other->options.set_enabled(player_option::infinite_assets, false);

            // Exclusive use by the other player: the trader may not trade
            // until allied to it by synergy.
            t.metal().exclusive_players = {t.other};
            EXPECT_EQ(buy_status(t.trader), status::npc_market_does_not_match_exclusive_player);
            EXPECT_EQ(sell_status(t.trader), status::npc_market_does_not_match_exclusive_player);
            make_player_alliance(t.world.sim, *t.other, *t.trader, player_alliance_type::synergy);
            EXPECT_EQ(buy_status(t.trader), status::ok);
            t.metal().exclusive_players.clear();

            // The refusals before the price, each over the ones after it.
            EXPECT_EQ(buy_status(nullptr), status::npc_market_is_not_discovered);
            t.trader->detection.clear_gravity_wells();
            EXPECT_EQ(buy_status(t.trader), status::npc_market_is_not_discovered);
            t.trader->detection.add_gravity_well(t.well);
            break_npc_cease_fire_if_allowed(t.world.sim, *t.npc, *t.trader, true);
            EXPECT_EQ(buy_status(t.trader), status::npc_market_requires_alliance);
            t.trader->detection.clear_gravity_wells();
            t.state().is_dead = true;
            EXPECT_EQ(buy_status(t.trader), status::npc_market_is_dead);
            t.state().metal_market_state.reset();
            EXPECT_EQ(buy_status(t.trader), status::npc_market_does_not_exist);
            EXPECT_EQ(sell_status(t.trader), status::npc_market_does_not_exist);
        }

        TEST(npc_market_test, trades_pay_count_and_move_the_traded_balance)
        {
            market_fixture t;
            buy_npc_market_asset_command buy;
            buy.asset_type = asset_type::metal;
            buy.asset_amount = 10.f;
            t.execute(buy);
            EXPECT_EQ(t.trader->command_state.assets, (asset_values{960.f, 110.f, 100.f}));
            EXPECT_FLOAT_EQ(t.metal().accumulated_delta, 10.f);

            sell_npc_market_asset_command sell;
            sell.asset_type = asset_type::crystal;
            sell.asset_amount = 5.f;
            t.execute(sell);
            // Five crystal at 3.
            EXPECT_EQ(t.trader->command_state.assets, (asset_values{975.f, 110.f, 95.f}));
            EXPECT_FLOAT_EQ(t.state().crystal_market_state->accumulated_delta, -5.f);

            const std::array<f32, static_cast<std::size_t>(player_statistic_type::count)>& totals =
                t.trader->statistics.accumulated_statistic_values;
            const auto total = [&totals](player_statistic_type type) { return totals[static_cast<std::size_t>(type)]; };
            EXPECT_FLOAT_EQ(total(player_statistic_type::credits_spent_on_npc_market), 40.f);
            EXPECT_FLOAT_EQ(total(player_statistic_type::metal_bought_from_npc_market), 10.f);
            EXPECT_FLOAT_EQ(total(player_statistic_type::credits_received_from_npc_market), 15.f);
            EXPECT_FLOAT_EQ(total(player_statistic_type::crystal_sold_on_npc_market), 5.f);

            // An infinite-assets player keeps its balance yet receives.
            t.other->options.set_enabled(player_option::infinite_assets, true);
            t.execute(buy, player_index(1));
            EXPECT_EQ(t.other->command_state.assets, (asset_values{0.f, 10.f, 0.f}));
            EXPECT_FLOAT_EQ(t.metal().accumulated_delta, 20.f);
            // Not even infinite assets pay a price past the largest float; a
            // sale that large pays the largest float and the traded balance
            // stays finite, so that the game can still be saved.
            buy.asset_amount = 1e38f;
            t.execute(buy, player_index(1));
            EXPECT_EQ(t.other->command_state.assets, (asset_values{0.f, 10.f, 0.f}));
            sell.asset_type = asset_type::metal;
            sell.asset_amount = std::numeric_limits<f32>::max();
            t.execute(sell, player_index(1));
            t.execute(sell, player_index(1));
            EXPECT_EQ(t.other->command_state.assets.credits, std::numeric_limits<f32>::max());
            EXPECT_EQ(t.metal().accumulated_delta, -std::numeric_limits<f32>::max());
        }

        TEST(npc_market_test, exotics_sell_one_at_a_time_for_the_offer)
        {
            market_fixture t;
            t.trader->command_state.exotic_counts[0] = 1;
            modifier_values& offer =
                t.trader->modifiers
                    .npc_modifier_values[static_cast<std::size_t>(npc_modifier_type::sell_exotic_credits_received)];
            offer = {20.f, -1.f};
            sell_npc_market_exotic_command sell;
            sell.exotic_type_index = exotic_type_index(0);
            t.execute(sell);
            // (100 + 20) x f(-1).
            EXPECT_EQ(t.trader->command_state.assets.credits, 1060.f);
            EXPECT_EQ(t.trader->command_state.exotic_counts[0], 0u);
            EXPECT_FLOAT_EQ(t.trader->statistics.accumulated_statistic_values[static_cast<std::size_t>(
                                player_statistic_type::npc_market_exotic_sold)],
                            1.f);
            // The second sale of the last exotic is refused by its query.
            const npc_market_exotic_sell_query again =
                t.state().make_can_sell_npc_market_exotic_query(t.world.sim, *t.npc, t.trader, exotic_type_index(0));
            EXPECT_EQ(again.get_status(), simulation_query_status(simulation_query_status_type::insufficient_exotics,
                                                                  exotic_type_index(0)));
            EXPECT_EQ(again.exotics_check.missing_count, 1u);
            t.execute(sell);
            EXPECT_EQ(t.trader->command_state.assets.credits, 1060.f);
            // A kind the NPC does not buy; without a seller the offer is the
            // plain price.
            EXPECT_EQ(t.state()
                          .make_can_sell_npc_market_exotic_query(t.world.sim, *t.npc, t.trader, exotic_type_index(1))
                          .get_status()
                          .get_type(),
                      simulation_query_status_type::npc_market_does_not_want_exotic);
            EXPECT_EQ(t.state()
                          .make_can_sell_npc_market_exotic_query(t.world.sim, *t.npc, nullptr, exotic_type_index(0))
                          .credits_offered,
                      100.f);
            t.state().exotic_market_state.reset();
            EXPECT_EQ(again.get_status().get_type(), simulation_query_status_type::insufficient_exotics);
            EXPECT_EQ(t.state()
                          .make_can_sell_npc_market_exotic_query(t.world.sim, *t.npc, t.trader, exotic_type_index(0))
                          .get_status()
                          .get_type(),
                      simulation_query_status_type::npc_market_does_not_exist);
        }

        TEST(npc_market_test, demand_moves_one_level_per_pass_past_the_threshold_and_rests_during_the_cooldown)
        {
            market_fixture t;
            t.world.listener.clear();
            // Two playable players at NPC level 0: the threshold is 20.
            npc_asset_market_state& metal = t.metal();
            metal.accumulated_delta = 20.f;
            t.state().update_asset_market(t.world.sim, *t.npc, asset_type::metal);
            EXPECT_EQ(metal.demand_level, 0);
            EXPECT_FLOAT_EQ(metal.accumulated_delta, 20.f);

            metal.accumulated_delta = 21.f;
            t.world.run_ticks(10);
            EXPECT_EQ(metal.demand_level, 1);
            EXPECT_FLOAT_EQ(metal.accumulated_delta, 0.f);
            const simulation_tick changed = metal.last_demand_level_change_tick;
            ASSERT_TRUE(changed.has_value());
            EXPECT_EQ(t.world.listener.events_starting_with("npc_market_demand"),
                      std::vector<std::string>{"npc_market_demand 10 metal 0 1"});

            // Within the cooldown second every pass forgets the trades.
            metal.accumulated_delta = 500.f;
            t.world.run_ticks(10);
            EXPECT_EQ(metal.demand_level, 1);
            EXPECT_FLOAT_EQ(metal.accumulated_delta, 0.f);
            t.world.run_until_tick(changed.value() + 100);
            metal.accumulated_delta = 500.f;
            t.state().update_asset_market(t.world.sim, *t.npc, asset_type::metal);
            EXPECT_EQ(metal.demand_level, 2);
            // At the highest level purchases only accumulate.
            t.world.run_until_tick(changed.value() + 300);
            metal.accumulated_delta = 500.f;
            t.state().update_asset_market(t.world.sim, *t.npc, asset_type::metal);
            EXPECT_EQ(metal.demand_level, 2);
            EXPECT_FLOAT_EQ(metal.accumulated_delta, 500.f);
            // Sales bring it down one level at a time.
            metal.accumulated_delta = -500.f;
            t.state().update_asset_market(t.world.sim, *t.npc, asset_type::metal);
            EXPECT_EQ(metal.demand_level, 1);

            // At level 0 sales only accumulate too.
            npc_asset_market_state& crystal = *t.state().crystal_market_state;
            crystal.accumulated_delta = -500.f;
            t.state().update_asset_market(t.world.sim, *t.npc, asset_type::crystal);
            EXPECT_EQ(crystal.demand_level, 0);
            EXPECT_FLOAT_EQ(crystal.accumulated_delta, -500.f);

            // A dead NPC's markets rest.
            t.state().is_dead = true;
            crystal.accumulated_delta = 500.f;
            t.world.run_ticks(20);
            EXPECT_EQ(crystal.demand_level, 0);
        }

        TEST(npc_market_test, without_playable_players_any_traded_amount_moves_the_demand)
        {
            npc_market_uniforms_scope uniforms;
            test_world world;
            player* const npc = world.add_npc_player(10, "test_npc_market");
            npc->npc_state.metal_market_state = npc_asset_market_state::make(uniforms.get());
            npc->npc_state.metal_market_state->accumulated_delta = -0.5f;
            npc->npc_state.metal_market_state->demand_level = 1;
            npc->npc_state.update_asset_market(world.sim, *npc, asset_type::metal);
            EXPECT_EQ(npc->npc_state.metal_market_state->demand_level, 0);
        }

        TEST(npc_market_test, exclusive_use_starts_once_lasts_its_ticks_and_stops_at_the_pass)
        {
            market_fixture t;
            t.world.run_until_tick(7);
            t.world.listener.clear();
            const npc_reward_definition& reward =
                test_world_data::get().factories().npc_reward.get_definition(resource_id("test_exclusive_metal"));
            const u64 updates = t.other->modifiers.get_update_count();
            ASSERT_TRUE(t.state().try_start_asset_market_exclusive_use(t.world.sim, *t.npc, {t.other}, reward));
            // 0.5 seconds: ceiling(49.999995) ticks after tick 7.
            EXPECT_EQ(t.metal().exclusivity_expiry_tick, simulation_tick(57));
            EXPECT_EQ(t.metal().exclusive_players, std::vector<player*>{t.other});
            EXPECT_EQ(t.metal().exclusive_reward_def.get_id(), resource_id("test_exclusive_metal"));
            EXPECT_EQ(t.other->modifiers.get_update_count(), updates + 1);
            // A second grant does not start; the first holders stay.
            EXPECT_FALSE(t.state().try_start_asset_market_exclusive_use(t.world.sim, *t.npc, {t.trader}, reward));
            EXPECT_EQ(t.metal().exclusive_players, std::vector<player*>{t.other});

            t.world.run_until_tick(56);
            t.state().update_asset_market(t.world.sim, *t.npc, asset_type::metal);
            EXPECT_FALSE(t.metal().exclusive_players.empty());
            t.world.run_until_tick(57);
            t.state().update_asset_market(t.world.sim, *t.npc, asset_type::metal);
            EXPECT_TRUE(t.metal().exclusive_players.empty());
            EXPECT_FALSE(t.metal().exclusive_reward_def.has_id());
            EXPECT_EQ(t.metal().exclusivity_expiry_tick, simulation_tick(57));
            EXPECT_EQ(t.other->modifiers.get_update_count(), updates + 2);
            EXPECT_EQ(t.world.listener.events_starting_with("npc_market_exclusive"),
                      (std::vector<std::string>{"npc_market_exclusive 10 metal true",
                                                "npc_market_exclusive 10 metal false"}));
            // Without the market nothing starts.
            t.state().metal_market_state.reset();
            EXPECT_FALSE(t.state().try_start_asset_market_exclusive_use(t.world.sim, *t.npc, {t.trader}, reward));
        }

        TEST(npc_market_test, relevant_modifier_types_follow_the_markets_the_npc_runs)
        {
            market_fixture t;
            npc_state& plain = t.other->npc_state;
            for (u32 type = 0; type < static_cast<u32>(npc_modifier_type::count); ++type)
            {
                EXPECT_TRUE(t.state().is_npc_modifier_type_relevant(static_cast<npc_modifier_type>(type))) << type;
                EXPECT_EQ(plain.is_npc_modifier_type_relevant(static_cast<npc_modifier_type>(type)), type >= 5) << type;
            }
        }

        TEST(npc_market_test, rewards_and_saved_markets_refuse_bad_values_as_reader_errors)
        {
            test_world world;
            // A reward's exclusive market: text, errors, asset type, duration.
            const std::vector<std::tuple<std::string, u64, asset_type, f32>> rewards = {
                {R"({"type": "asset_market_exclusive_use", "exclusive_market": {"asset_type": "crystal", "duration": 2.5}})",
                 0, asset_type::crystal, 2.5f},
                {R"({"type": "asset_market_exclusive_use", "exclusive_market": {"asset_type": "credits", "duration": 1}})",
                 1, asset_type::metal, 1.f},
                {R"({"type": "asset_market_exclusive_use", "exclusive_market": {"asset_type": "metal", "duration": -1}})",
                 1, asset_type::metal, 0.f},
                {R"({"type": "asset_market_exclusive_use", "exclusive_market": {"asset_type": "gold", "duration": 1}})",
                 1, asset_type::metal, 1.f},
            };
            for (const auto& [text, error_count, type, duration] : rewards)
            {
                json_string_reader reader(text, false);
                npc_reward_definition reward(resource_id("read"), {});
                reward.serialize(reader.get_serializer());
                EXPECT_EQ(reader.get_reader().get_error_count(), error_count) << text;
                ASSERT_TRUE(reward.exclusive_market.has_value()) << text;
                EXPECT_EQ(reward.exclusive_market->asset_type, type) << text;
                EXPECT_EQ(reward.exclusive_market->duration, duration) << text;
            }

            // A saved market: a reward that is not loaded and a traded
            // balance that is not a number are refused; a good one reads
            // back as written.
            const std::vector<std::pair<std::string, u64>> markets = {
                {R"({"demand_level": 1, "accumulated_delta": 2, "exclusive_players": [],
                     "exclusive_reward_def": "test_exclusive_metal", "exclusivity_expiry_tick": 9})",
                 0},
                {R"({"demand_level": 1, "accumulated_delta": 2, "exclusive_players": [],
                     "exclusive_reward_def": "no_such_reward"})",
                 1},
                {R"({"demand_level": 1, "accumulated_delta": "nan", "exclusive_players": []})", 1},
            };
            for (const auto& [text, error_count] : markets)
            {
                json_string_reader reader(text, false);
                npc_asset_market_state market;
                serialize(reader.get_serializer(), market);
                EXPECT_EQ(reader.get_reader().get_error_count(), error_count) << text;
                if (error_count == 0)
                {
                    EXPECT_EQ(market.exclusive_reward_def.get_id(), resource_id("test_exclusive_metal"));
                    EXPECT_EQ(market.exclusivity_expiry_tick, simulation_tick(9));
                    EXPECT_FALSE(market.last_demand_level_change_tick.has_value());
                    json_string_writer writer;
                    serialize(writer.get_serializer(), market);
                    EXPECT_EQ(writer.get_string().find("last_demand_level_change_tick"), std::string::npos);
                }
                else
                {
                    EXPECT_FALSE(market.exclusive_reward_def.has_id()) << text;
                }
            }
        }

        TEST(npc_market_test, the_checksum_counts_each_market_field_and_leaves_out_the_exotic_market)
        {
            market_fixture t;
            npc_asset_market_state market;
            market.demand_level = 2;
            market.last_demand_level_change_tick = simulation_tick(30);
            market.accumulated_delta = 1.5f;
            market.exclusive_players = {t.trader, t.other};
            market.exclusive_reward_def.set_id(resource_id("ab"));
            market.exclusivity_expiry_tick = simulation_tick(90);
            // Ids weighted by position, 0 counting as 1.
            const u32 players =
                checksum_term(t.trader->get_id().raw_value()) + 2u * checksum_term(t.other->get_id().raw_value());
            // 'a' is 97 and 'b' 98, weighted by position.
            EXPECT_EQ(make_checksum(market), 2u + 30u + fletcher32_of(1.5f) + players + 97u + 2u * 98u + 90u);
            // Unset ticks count as stored (all bits set).
            EXPECT_EQ(make_checksum(npc_asset_market_state{}),
                      2147483647u + 0xFFFF'FFFFu + fletcher32_of(0.f) + 0xFFFF'FFFFu);

            npc_state state;
            state.visual_index = 3;
            state.metal_market_state = market;
            state.exotic_market_state.emplace();
            state.is_dead = true;
            // The events' share counts even for an idle scheduler.
            EXPECT_EQ(make_checksum(state),
                      fletcher32_of(u64{3}) + 1u + make_checksum(market) + make_checksum(npc_event_state{}) + 1u);
        }

        TEST(npc_market_test, market_definitions_need_positive_prices_and_an_npc_allied_to_the_players)
        {
            npc_definition definition;
            definition.start_allied_to_playable_players = true;
            definition.metal_market = npc_asset_market_definition{1.f, 2.f, 4.f};
            validation_error_list clean;
            definition.validate(clean);
            EXPECT_TRUE(clean.errors.empty());

            definition.start_allied_to_playable_players = false;
            definition.metal_market = npc_asset_market_definition{1.f, 0.f, 4.f};
            definition.crystal_market = npc_asset_market_definition{1.f, 3.f, -1.f};
            definition.exotic_market = npc_exotic_market_definition{};
            validation_error_list errors;
            definition.validate(errors);
            EXPECT_EQ(errors.errors,
                      (std::vector<std::string>{
                          "'sell_price' must be > 0", "'buy_price' must be > 0",
                          "hostile npcs (start_allied_to_playable_players=false) can't have metal_market",
                          "hostile npcs (start_allied_to_playable_players=false) can't have crystal_market",
                          "hostile npcs (start_allied_to_playable_players=false) can't have exotic_market"}));
            EXPECT_EQ(definition.get_asset_market_definition(asset_type::crystal)->buy_price, -1.f);
        }

        TEST(npc_market_test, hostile_market_commands_change_nothing)
        {
            std::vector<std::pair<command_ptr, player_index>> commands;
            const auto add_asset_command = [&commands](bool is_buy, asset_type type, f32 amount,
                                                       player_index issuing_player = player_index(0)) {
                if (is_buy)
                {
                    auto buy = std::make_unique<buy_npc_market_asset_command>();
                    buy->asset_type = type;
                    buy->asset_amount = amount;
                    commands.emplace_back(std::move(buy), issuing_player);
                }
                else
                {
                    auto sell = std::make_unique<sell_npc_market_asset_command>();
                    sell->asset_type = type;
                    sell->asset_amount = amount;
                    commands.emplace_back(std::move(sell), issuing_player);
                }
            };
            for (const bool is_buy : {true, false})
            {
                for (const f32 amount :
                     {0.f, -5.f, std::numeric_limits<f32>::quiet_NaN(), std::numeric_limits<f32>::infinity(),
                      -std::numeric_limits<f32>::infinity(), -std::numeric_limits<f32>::denorm_min()})
                {
                    add_asset_command(is_buy, asset_type::metal, amount);
                }
                add_asset_command(is_buy, asset_type::credits, 10.f);
                add_asset_command(is_buy, asset_type::count, 10.f);
                add_asset_command(is_buy, static_cast<asset_type>(77), 10.f);
                // Beyond the balance, from nobody, from the NPC itself.
                add_asset_command(is_buy, asset_type::metal, is_buy ? 1e6f : 1e6f);
                add_asset_command(is_buy, asset_type::metal, 10.f, player_index());
                add_asset_command(is_buy, asset_type::metal, 10.f, player_index(7));
                add_asset_command(is_buy, asset_type::metal, 10.f, player_index(10));
            }
            for (const exotic_type_index exotic :
                 {exotic_type_index(), exotic_type_index(1), exotic_type_index(9), exotic_type_index(10),
                  exotic_type_index(0xFFFF'FFFFull), exotic_type_index(0)})
            {
                // The trader holds no exotic_default (kind 0).
                auto sell = std::make_unique<sell_npc_market_exotic_command>();
                sell->exotic_type_index = exotic;
                commands.emplace_back(std::move(sell), player_index(0));
            }

            for (auto& [hostile_command, issuing_player] : commands)
            {
                handler_recorder recorder;
                market_fixture hostile;
                market_fixture quiet;
                hostile.execute(*hostile_command, issuing_player);
                quiet.world.run_tick({});
                const auto id = static_cast<u32>(hostile_command->get_command_id());
                EXPECT_EQ(hostile.world.sim.make_checksum(simulation_checksum_quality::full, nullptr),
                          quiet.world.sim.make_checksum(simulation_checksum_quality::full, nullptr))
                    << id;
                EXPECT_EQ(hostile.trader->command_state.assets, quiet.trader->command_state.assets) << id;
                EXPECT_TRUE(recorder.asserts().empty()) << id;
                EXPECT_TRUE(recorder.alerts().empty()) << id;
            }

            // A world whose markets no NPC runs refuses every trade.
            handler_recorder recorder;
            test_world world;
            player* const lone = world.add_player(0);
            lone->command_state.assets = {100.f, 100.f, 100.f};
            buy_npc_market_asset_command buy;
            buy.asset_type = asset_type::metal;
            buy.asset_amount = 1.f;
            sell_npc_market_exotic_command sell;
            sell.exotic_type_index = exotic_type_index(0);
            world.run_tick([&](simulation_tick) {
                buy.execute(world.sim, player_index(0));
                sell.execute(world.sim, player_index(0));
            });
            EXPECT_EQ(lone->command_state.assets, (asset_values{100.f, 100.f, 100.f}));
            EXPECT_TRUE(recorder.asserts().empty());
        }
    } // namespace
} // namespace velk
