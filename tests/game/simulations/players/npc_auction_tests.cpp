#include "game/simulations/commands/debug_action_command.h"
#include "game/simulations/commands/economy_commands.h"

#include "engine/random/random_stream.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/options/simulation_bool_option.h"
#include "game/simulations/players/npc/npc_auction_state.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/npc/npc_state.h"
#include "game/simulations/players/npc/npc_uniforms.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"
#include "tests/game/test_world/validation_error_list.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;
        using velk::testing::test_world_options;

        // Sets a uniforms value for one test and puts the old one back.
        template <typename T> struct npc_auction_uniform_override
        {
            npc_auction_uniform_override(T& value, T changed) : _value(value), _previous(value) { value = changed; }
            ~npc_auction_uniform_override() { _value = _previous; }
            T& _value;
            T _previous;
        };

        npc_uniforms& npc_auction_uniforms()
        {
            return test_world_data::get().uniforms().player.npc;
        }

        // Two playable players (0 owns a planet in the NPC's well's
        // neighbour), the auctioneer NPC (10) with its home planet, set up
        // through the game start.
        struct npc_auction_fixture
        {
            explicit npc_auction_fixture(const test_world_options& options = {}) : world(options)
            {
                first = world.add_player(0);
                second = world.add_player(1);
                npc = world.add_npc_player(10, "test_npc_auctioneer");
                home_well = world.place_gravity_well({});
                home = world.place_planet(home_well, {3000.0, 0.0, 0.0});
                change_unit_owner_player(world.sim, *home, npc, false, true, true);
                npc->home_planet.set_home_planet(home);
                other_well = world.place_gravity_well({100000.0, 0.0, 0.0});
                world.place_lane(home_well, other_well);
                second_planet = world.place_planet(other_well, {103000.0, 0.0, 0.0});
                change_unit_owner_player(world.sim, *second_planet, second, false, true, true);
                world.sim.finish_players_setup();
                world.sim.get_players().setup_after_generation(world.sim, {});
                for (player* each : {first, second})
                {
                    each->influence.current_influence_points = 40;
                    each->influence.max_influence_points = 50;
                }
            }

            void at_tick(const std::function<void()>& action)
            {
                world.run_tick([&](simulation_tick) { action(); });
            }

            void execute(command& executed, player_index issuing_player)
            {
                world.run_tick([&](simulation_tick) { executed.execute(world.sim, issuing_player); });
            }

            void bid(player_index bidder, i32 delta, player_index npc_index = player_index(10))
            {
                change_npc_auction_influence_points_bid_command command;
                command.npc_player_index = npc_index;
                command.delta = delta;
                execute(command, bidder);
            }

            void start(u64 auction_index)
            {
                at_tick([&] { manager().start_auction(world.sim, *npc, auction_index); });
            }

            simulation_checksum checksum()
            {
                return world.sim.make_checksum(simulation_checksum_quality::full, nullptr);
            }

            npc_auctions_manager& manager() { return world.sim.get_players().get_npc_auctions_manager(); }

            i32 bid_of(u64 slot) const
            {
                return npc->npc_state.auction_state->player_bid_states[slot].influence_points;
            }

            // Runs ticks until the manager is idle again (at most 20 seconds).
            void run_until_auction_ends()
            {
                for (u32 i = 0; i < 2000 && manager()._active_auction_player != nullptr; ++i)
                {
                    world.run_tick();
                }
            }

            test_world world;
            player* first = nullptr;
            player* second = nullptr;
            player* npc = nullptr;
            unit* home_well = nullptr;
            unit* home = nullptr;
            unit* other_well = nullptr;
            unit* second_planet = nullptr;
        };

        f32 npc_auctions_won(const player& each)
        {
            return each.statistics
                .accumulated_statistic_values[static_cast<std::size_t>(player_statistic_type::auctions_won)];
        }
    } // namespace

    TEST(npc_auction_test, the_definitions_read_from_data_and_validate_clean)
    {
        // A world installs the definitions the rewards name.
        test_world world;
        const npc_definition& definition = *test_world_data::get().player("test_npc_auctioneer").npc;
        ASSERT_EQ(definition.auctions.size(), 3u);
        const npc_auction_definition& first = definition.auctions[0];
        EXPECT_EQ(first.weight, 1.f);
        EXPECT_EQ(first.bid_duration, 2.f);
        EXPECT_FALSE(first.constraint.has_value());
        ASSERT_TRUE(first.penalty.has_value());
        EXPECT_EQ(first.penalty->levels[3].raid.supply, 7);
        EXPECT_EQ(first.penalty->levels[0].raid.arrival_delay_duration, 5.f);
        EXPECT_EQ(definition.auctions[1].constraint, npc_auction_constraint::is_metal_market);
        EXPECT_EQ(definition.auctions[2].get_reward_at_level(0), nullptr);
        EXPECT_NE(definition.auctions[2].get_reward_at_level(2), nullptr);
        ASSERT_EQ(definition.events.size(), 2u);
        EXPECT_EQ(definition.events[0].running_duration, 10.f);
        EXPECT_FALSE(definition.events[1].running_duration.has_value());
        EXPECT_EQ(definition.events[1].initial_cooldown, float_range(0.3f, 0.3f));

        testing::validation_error_list errors;
        validate_npc_definition(definition, errors);
        EXPECT_EQ(errors.errors, std::vector<std::string>{});
        // Equality ignores nothing but the penalty's description.
        npc_auction_definition copy = first;
        EXPECT_EQ(copy, first);
        copy.penalty->levels[2].raid.supply = 8;
        EXPECT_NE(copy, first);
    }

    TEST(npc_auction_test, definition_checks_report_each_broken_rule)
    {
        test_world world;
        struct row
        {
            const char* name;
            void (*change)(npc_raid_definition&);
            std::vector<std::string> expected;
        };
        const row rows[] = {
            {"both sizes",
             [](npc_raid_definition& raid) { raid.highest_used_supply_scalar = 0.5f; },
             {"only one of 'supply' or 'highest_used_supply_scalar' may be specified"}},
            {"no size",
             [](npc_raid_definition& raid) { raid.supply.reset(); },
             {"either 'supply' or 'highest_used_supply_scalar' must be specified"}},
            {"zero supply", [](npc_raid_definition& raid) { raid.supply = 0; }, {"'supply' must be > 0"}},
            {"zero scalar",
             [](npc_raid_definition& raid) {
                 raid.supply.reset();
                 raid.highest_used_supply_scalar = 0.f;
             },
             {"'highest_used_supply_scalar' must be > 0"}},
        };
        const npc_raid_definition base =
            test_world_data::get().player("test_npc_auctioneer").npc->auctions[0].penalty->levels[0].raid;
        for (const row& each : rows)
        {
            npc_raid_definition raid = base;
            each.change(raid);
            testing::validation_error_list errors;
            raid.validate(errors);
            EXPECT_EQ(errors.errors, each.expected) << each.name;
        }

        npc_auction_definition auction = test_world_data::get().player("test_npc_auctioneer").npc->auctions[2];
        auction.weight = 0.f;
        auction.bid_duration = -1.f;
        testing::validation_error_list errors;
        auction.validate(errors);
        EXPECT_EQ(errors.errors, (std::vector<std::string>{"'weight' must be > 0", "'bid_duration' must be > 0"}));
    }

    TEST(npc_auction_test, the_state_checksum_adds_its_terms_with_position_weighted_bids)
    {
        npc_auction_state state;
        EXPECT_EQ(make_checksum(state), fletcher32_of(u64{0}) + 2147483647u + 4294967295u + fletcher32_of(0.f) +
                                            (1u + 2u + 3u + 4u + 5u + 6u + 7u + 8u + 9u + 10u) * 4294967295u);
        state.auction_definition_index = 2;
        state.reward_level = 1;
        state.start_tick = simulation_tick(100);
        state.duration = 2.f;
        state.player_bid_states[1] = {5, simulation_tick(110)};
        const u32 empty_bids = (1u + 3u + 4u + 5u + 6u + 7u + 8u + 9u + 10u) * 4294967295u;
        EXPECT_EQ(make_checksum(state),
                  fletcher32_of(u64{2}) + 1u + 100u + fletcher32_of(2.f) + 115u * 2u + empty_bids);
    }

    TEST(npc_auction_test, the_game_start_lists_auction_npcs_and_an_equal_cooldown_draws_nothing)
    {
        npc_auction_uniform_override cooldowns(npc_auction_uniforms().auction_cooldown_durations,
                                               {float_range(30.f, 30.f), float_range(40.f, 50.f)});
        npc_auction_fixture t;
        EXPECT_EQ(t.manager()._all_auction_players, std::vector<player*>{t.npc});
        EXPECT_EQ(t.manager().next_auction_time, 30.0);
        EXPECT_EQ(t.manager()._active_auction_player, nullptr);

        // Level 1 takes the second range: one draw between its ends.
        npc_auction_uniform_override thresholds(npc_auction_uniforms().npc_level_minimum_fleet_supply_thresholds,
                                                {-1, 100, 200, 300});
        random_stream expected = t.world.sim.peek_random_stream();
        const f64 next = npc_auctions_manager::make_next_auction_time(t.world.sim, 5.0);
        EXPECT_EQ(next, 5.0 + static_cast<f64>(expected.next_float(40.f, 50.f)));
        EXPECT_EQ(t.world.sim.peek_random_stream(), expected);
    }

    TEST(npc_auction_test, candidates_skip_missing_markets_and_rewards_at_the_level)
    {
        npc_auction_fixture t;
        // Level 0: the metal-market auction is out, the level-2-only one has
        // no reward.
        const npc_auction_candidates with_reward = t.npc->npc_state.make_auction_candidates(t.world.sim, *t.npc, true);
        ASSERT_EQ(with_reward.auctions.size(), 1u);
        EXPECT_EQ(with_reward.total_weight, 1.f);
        const npc_auction_candidates any = t.npc->npc_state.make_auction_candidates(t.world.sim, *t.npc, false);
        EXPECT_EQ(any.auctions.size(), 2u);
        EXPECT_EQ(any.total_weight, 3.f);
        t.npc->npc_state.metal_market_state.emplace();
        EXPECT_EQ(t.npc->npc_state.make_auction_candidates(t.world.sim, *t.npc, false).total_weight, 6.f);

        // The periodic start wants two players that detected the NPC's well.
        EXPECT_TRUE(t.npc->npc_state.can_start_new_auction(t.world.sim, *t.npc, std::nullopt));
        EXPECT_FALSE(t.npc->npc_state.can_start_new_auction(t.world.sim, *t.npc, 2));
    }

    TEST(npc_auction_test, a_start_without_a_reward_at_the_level_falls_back_to_the_first_level_with_one)
    {
        npc_auction_fixture t;
        t.start(2);
        ASSERT_TRUE(t.npc->npc_state.auction_state.has_value());
        const npc_auction_state& state = *t.npc->npc_state.auction_state;
        EXPECT_EQ(state.reward_level, 2);
        EXPECT_EQ(state.auction_definition_index, 2u);
        EXPECT_EQ(state.duration, 4.f);
        EXPECT_EQ(state.start_tick, t.world.sim.get_current_tick());
        EXPECT_EQ(t.manager()._active_auction_player, t.npc);
        EXPECT_EQ(t.world.listener.events_starting_with("npc_auction_started").size(), 1u);
    }

    TEST(npc_auction_test, bids_move_influence_points_in_and_out)
    {
        npc_auction_fixture t;
        // No auction: nothing moves.
        t.bid(player_index(0), 10);
        EXPECT_EQ(t.first->influence.current_influence_points, 40u);

        t.start(0);
        t.first->influence.current_influence_points = 5;
        t.bid(player_index(0), 20);
        EXPECT_EQ(t.bid_of(0), 5);
        EXPECT_EQ(t.first->influence.current_influence_points, 0u);
        EXPECT_EQ(t.npc->npc_state.auction_state->player_bid_states[0].bid_increase_tick,
                  t.world.sim.get_current_tick());

        t.second->influence.current_influence_points = 30;
        t.bid(player_index(1), 30);
        EXPECT_EQ(t.bid_of(1), 30);
        const simulation_tick raised = t.npc->npc_state.auction_state->player_bid_states[1].bid_increase_tick;
        t.second->influence.current_influence_points = 40;
        // Back at most what the bid holds, never above the maximum (50).
        t.bid(player_index(1), -50);
        EXPECT_EQ(t.bid_of(1), 0);
        EXPECT_EQ(t.second->influence.current_influence_points, 50u);
        EXPECT_EQ(t.npc->npc_state.auction_state->player_bid_states[1].bid_increase_tick, raised);

        const npc_auction_bid_query cut = t.npc->npc_state.make_can_change_auction_bid_query(*t.second, -1);
        EXPECT_EQ(cut.get_status(), simulation_query_status_type::insufficient_influence_points);
        const npc_auction_bid_query none = t.npc->npc_state.make_can_change_auction_bid_query(*t.first, 1);
        EXPECT_EQ(none.get_status(), simulation_query_status_type::insufficient_influence_points);
        EXPECT_EQ(t.npc->npc_state.make_can_change_auction_bid_query(*t.first, 0).get_status(),
                  simulation_query_status_type::ok);

        // Infinite influence points: the change itself is available.
        t.first->options.set_enabled(player_option::infinite_influence_points, true);
        t.bid(player_index(0), 7);
        EXPECT_EQ(t.bid_of(0), 12);
        EXPECT_EQ(t.first->influence.current_influence_points, 0u);
    }

    TEST(npc_auction_test, hostile_bids_change_nothing)
    {
        npc_auction_fixture t;
        t.start(0);
        t.bid(player_index(0), 10);
        struct row
        {
            const char* name;
            player_index issuer;
            player_index npc_index;
            i32 delta;
        };
        const row rows[] = {
            {"an NPC bids", player_index(10), player_index(10), 5},
            {"no issuer", player_index(7), player_index(10), 5},
            {"invalid issuer", player_index(), player_index(10), 5},
            {"a playable player as the NPC", player_index(0), player_index(1), 5},
            {"no NPC", player_index(0), player_index(30), 5},
            {"invalid NPC", player_index(0), player_index(), 5},
        };
        for (const row& each : rows)
        {
            change_npc_auction_influence_points_bid_command command;
            command.npc_player_index = each.npc_index;
            command.delta = each.delta;
            t.world.run_tick([&](simulation_tick) {
                const simulation_checksum before = t.checksum();
                command.execute(t.world.sim, each.issuer);
                EXPECT_EQ(t.checksum(), before) << each.name;
            });
        }
        // The lowest delta computes in 64 bits: the whole bid comes back.
        t.bid(player_index(0), std::numeric_limits<i32>::min());
        EXPECT_EQ(t.bid_of(0), 0);
        EXPECT_EQ(t.first->influence.current_influence_points, 40u);
        t.bid(player_index(0), std::numeric_limits<i32>::max());
        EXPECT_EQ(t.bid_of(0), 40);
        EXPECT_EQ(t.first->influence.current_influence_points, 0u);
    }

    TEST(npc_auction_test, equal_highest_bids_both_win_and_the_history_keeps_one_entry)
    {
        npc_auction_fixture t;
        t.start(0);
        t.bid(player_index(0), 10);
        t.bid(player_index(1), 10);
        t.run_until_auction_ends();
        EXPECT_FALSE(t.npc->npc_state.auction_state.has_value());
        EXPECT_EQ(npc_auctions_won(*t.first), 1.f);
        EXPECT_EQ(npc_auctions_won(*t.second), 1.f);
        ASSERT_EQ(t.npc->npc_state.auction_history.size(), 1u);
        EXPECT_EQ(t.npc->npc_state.auction_history[0].player_bid_states[1].influence_points, 10);
        EXPECT_EQ(t.world.listener.events_starting_with("npc_auction_ended"),
                  std::vector<std::string>{"npc_auction_ended " + t.npc->to_string() + " 0 0 1"});
        // Spent points stay spent.
        EXPECT_EQ(t.first->influence.current_influence_points, 30u);
        EXPECT_TRUE(t.world.listener.events_starting_with("npc_raid_sent").empty());
    }

    TEST(npc_auction_test, the_losers_still_in_the_game_are_raided)
    {
        npc_auction_fixture t;
        ASSERT_TRUE(t.world.sim.get_options().get(simulation_bool_option::auction_penalties_enabled));
        t.start(0);
        t.bid(player_index(0), 10);
        t.run_until_auction_ends();
        EXPECT_EQ(npc_auctions_won(*t.first), 1.f);
        EXPECT_EQ(npc_auctions_won(*t.second), 0.f);
        // Supply 7: the required unit (3), then one random unit (3).
        EXPECT_EQ(t.world.listener.events_starting_with("npc_raid_sent"),
                  std::vector<std::string>{"npc_raid_sent 2 " + t.npc->to_string() + " " + t.npc->to_string() + " " +
                                           t.second_planet->to_string() + " 7"});
        u64 raiders = 0;
        for (const unit* each : t.world.sim.get_units().get_registry().get_entities())
        {
            raiders +=
                each->get_owner_player() == t.npc && each->get_definition()->get_id().get_text() == "test_supply_3";
        }
        EXPECT_EQ(raiders, 2u);
    }

    TEST(npc_auction_test, nobody_wins_without_bids_and_every_player_in_the_game_is_penalized)
    {
        npc_auction_fixture t;
        t.start(0);
        const npc_auction_state& state = *t.npc->npc_state.auction_state;
        EXPECT_TRUE(state.get_winning_player_indices(t.world.sim, *t.npc).empty());
        EXPECT_EQ(state.get_penalized_player_indices(t.world.sim, *t.npc),
                  (std::vector<player_index>{player_index(0), player_index(1)}));
        EXPECT_EQ(state.get_effective_bid(t.world.sim, *t.npc, player_index(5)), 0);
        EXPECT_EQ(state.get_effective_bid(t.world.sim, *t.npc, player_index(12)), 0);
    }

    TEST(npc_auction_test, the_bid_bonus_and_the_raid_supply_modifier_apply_towards_the_npc)
    {
        npc_auction_fixture t;
        t.start(0);
        t.bid(player_index(0), 10);
        modifier_values& bonus =
            t.first->modifiers
                .npc_modifier_values[static_cast<std::size_t>(npc_modifier_type::auction_bid_bonus_influence_points)];
        // (10 + 5) / (1 + 1), rounded down.
        bonus = {5.f, -1.f};
        const npc_auction_state& state = *t.npc->npc_state.auction_state;
        EXPECT_EQ(state.get_effective_bid(t.world.sim, *t.npc, player_index(0)), 7);
        bonus = {-20.f, 0.f};
        EXPECT_EQ(state.get_effective_bid(t.world.sim, *t.npc, player_index(0)), 0);
        EXPECT_TRUE(state.get_winning_player_indices(t.world.sim, *t.npc).empty());

        // Supply 7 less 4: only the required unit comes.
        t.npc->modifiers.npc_modifier_values[static_cast<std::size_t>(npc_modifier_type::send_raid_supply)] = {-4.f,
                                                                                                               0.f};
        const npc_raid_definition& raid = t.npc->get_definition()->npc->auctions[0].penalty->levels[0].raid;
        t.at_tick([&] { t.npc->npc_state.send_raid(t.world.sim, *t.npc, 1, t.npc, raid, *t.second_planet); });
        EXPECT_EQ(t.world.listener.events_starting_with("npc_raid_sent"),
                  std::vector<std::string>{"npc_raid_sent 1 " + t.npc->to_string() + " " + t.npc->to_string() + " " +
                                           t.second_planet->to_string() + " 3"});
    }

    TEST(npc_auction_test, an_instant_win_ends_at_the_next_step_with_that_player_winning)
    {
        npc_auction_fixture t;
        t.second->options.set_enabled(player_option::instant_win_auctions, true);
        t.start(0);
        EXPECT_EQ(t.npc->npc_state.auction_state->duration, 0.f);
        EXPECT_EQ(t.npc->npc_state.auction_state->get_progress(t.world.sim), 1.f);
        t.world.run_ticks(10);
        EXPECT_EQ(t.manager()._active_auction_player, nullptr);
        EXPECT_EQ(npc_auctions_won(*t.second), 1.f);
        EXPECT_EQ(npc_auctions_won(*t.first), 0.f);
    }

    TEST(npc_auction_test, debug_actions_stop_the_running_auction_and_start_another)
    {
        npc_auction_fixture t;
        t.start(0);
        t.bid(player_index(0), 10);

        debug_action_command start;
        start.action = debug_action::start_npc_auction;
        start.player_index = player_index(10);
        start.auction_index = 2;
        t.execute(start, player_index(0));
        ASSERT_TRUE(t.npc->npc_state.auction_state.has_value());
        EXPECT_EQ(t.npc->npc_state.auction_state->auction_definition_index, 2u);
        EXPECT_EQ(t.bid_of(0), 0);
        EXPECT_TRUE(t.npc->npc_state.auction_history.empty());

        // Indices that name no NPC or no auction change nothing.
        for (const auto& [index, auction] : {std::pair{player_index(10), u64{3}}, std::pair{player_index(0), u64{0}},
                                             std::pair{player_index(), u64{0}}})
        {
            debug_action_command bad;
            bad.action = debug_action::start_npc_auction;
            bad.player_index = index;
            bad.auction_index = auction;
            t.world.run_tick([&](simulation_tick) {
                const simulation_checksum before = t.checksum();
                bad.execute(t.world.sim, player_index(0));
                EXPECT_EQ(t.checksum(), before);
            });
        }

        debug_action_command any;
        any.action = debug_action::start_any_npc_auction;
        t.execute(any, player_index(0));
        ASSERT_TRUE(t.npc->npc_state.auction_state.has_value());
        EXPECT_EQ(t.npc->npc_state.auction_state->auction_definition_index, 0u);
        EXPECT_EQ(t.manager()._active_auction_player, t.npc);
    }

    TEST(npc_event_test, events_are_scheduled_run_and_completed_one_step_at_a_time)
    {
        npc_auction_fixture t;
        npc_event_state& events = t.npc->npc_state.events;
        // The periodic pass leaves a dead NPC alone: the test steps it.
        t.npc->npc_state.is_dead = true;
        const std::vector<npc_event_definition>& definitions = t.npc->get_npc_definition()->events;
        for (u32 round = 0; round < 4; ++round)
        {
            random_stream expected = t.world.sim.peek_random_stream();
            const npc_event_definition& picked =
                expected.pick_weighted(definitions, 4.f, [](const npc_event_definition& each) { return each.weight; });
            const u64 index = static_cast<u64>(&picked - definitions.data());
            const bool is_first = events.completed_event_count == 0;
            // [5, 5] and [0.3, 0.3] first, [1, 2] and [0.015, 0.015] later.
            const u32 delay =
                index == 0
                    ? (is_first ? 500u
                                : static_cast<u32>(std::ceil(expected.next_float(1.f, 2.f) * 99.99999237060547f)))
                    : (is_first ? 30u : 2u);
            const u32 now = t.world.sim.get_current_tick().value();
            t.at_tick([&] { events.update(t.world.sim, *t.npc); });
            ASSERT_EQ(events.next_event_index, index);
            EXPECT_EQ(events.next_event_tick.value(), now + 1 + delay) << round;
            EXPECT_EQ(t.world.sim.peek_random_stream(), expected);

            t.world.run_until_tick(events.next_event_tick.value() - 1);
            const u64 completed = events.completed_event_count;
            t.at_tick([&] { events.update(t.world.sim, *t.npc); });
            EXPECT_FALSE(events.next_event_index.has_value());
            if (index == 1)
            {
                EXPECT_EQ(events.completed_event_count, completed + 1);
                continue;
            }
            ASSERT_EQ(events.running_event_index, 0u);
            EXPECT_EQ(events.running_event_level, 0);
            const u32 started = events.running_start_tick.value();
            t.world.run_until_tick(started + 998);
            t.at_tick([&] { events.update(t.world.sim, *t.npc); });
            EXPECT_TRUE(events.running_event_index.has_value());
            t.at_tick([&] { events.update(t.world.sim, *t.npc); });
            EXPECT_FALSE(events.running_event_index.has_value());
            EXPECT_EQ(events.completed_event_count, completed + 1);
        }
        EXPECT_FALSE(t.world.listener.events_starting_with("npc_raid_event_running").empty());
    }

    TEST(npc_event_test, the_debug_action_makes_a_drawn_event_due_now)
    {
        npc_auction_fixture t;
        debug_action_command due;
        due.action = debug_action::start_next_npc_events;
        u32 tick = 0;
        t.world.run_tick([&](simulation_tick now) {
            due.execute(t.world.sim, player_index(0));
            tick = now.value();
        });
        const npc_event_state& events = t.npc->npc_state.events;
        ASSERT_TRUE(events.next_event_index.has_value());
        EXPECT_EQ(events.next_event_tick.value(), tick);
        // NPCs without events are left alone.
        EXPECT_EQ(t.world.sim.get_players().get_player(player_index(0))->npc_state.events, npc_event_state{});
    }
} // namespace velk
