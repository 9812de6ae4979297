#include "game/simulations/commands/economy_commands.h"
#include "game/simulations/commands/player_commands.h"

#include "game/simulations/commands/debug_action_command.h"

#include "engine/random/random_stream.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/npc_rewards/npc_reward_definition.h"
#include "game/simulations/player_slot.h"
#include "game/simulations/players/economy/can_reveal_npc_query.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"
#include "tests/game/test_world/validation_error_list.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        // Two playable players, a reputable NPC (10) and one without a
        // reputation (11), set up through the game start.
        struct reputation_fixture
        {
            reputation_fixture()
            {
                first = world.add_player(0, "test_player_revealer");
                second = world.add_player(1);
                npc = world.add_npc_player(10, "test_npc_reputable");
                plain_npc = world.add_npc_player(11, "test_npc");
                well = world.place_gravity_well({});
                planet = world.place_planet(well, {3000.0, 0.0, 0.0});
                npc->home_planet.set_home_planet(planet);
                world.sim.finish_players_setup();
                world.sim.get_players().setup_after_generation(world.sim, {});
            }

            void execute(command& executed, player_index issuing_player = player_index(0))
            {
                world.run_tick([&](simulation_tick) { executed.execute(world.sim, issuing_player); });
            }

            npc_reputation_player_state& state_of(player_index owner)
            {
                return *npc->npc_state.reputation->find_player_state(owner);
            }

            // The first player detects the NPC and holds the points.
            void reveal_and_fund(u32 points)
            {
                first->detection.reveal_npc(world.sim, *npc);
                first->influence.current_influence_points = points;
            }

            void raise_level(player_index owner = player_index(0))
            {
                increase_npc_reputation_level_command raise;
                raise.npc_player_index = player_index(10);
                execute(raise, owner);
            }

            // Uses the first player's reward; answers the reward's cooldown
            // progress right after the command, before the tick's NPC pass.
            f32 use_reward(u64 reward_index, entity_id target = {})
            {
                use_npc_reputation_reward_command use;
                use.npc_player_index = player_index(10);
                use.reward_index = reward_index;
                use.target_id = target;
                const npc_reputation_reward* const reward =
                    npc->npc_state.find_reputation_reward(player_index(0), reward_index);
                f32 progress = -1.f;
                world.run_tick([&](simulation_tick) {
                    use.execute(world.sim, player_index(0));
                    progress = reward != nullptr ? reward->cooldown_progress : -1.f;
                });
                return progress;
            }

            test_world world;
            player* first = nullptr;
            player* second = nullptr;
            player* npc = nullptr;
            player* plain_npc = nullptr;
            unit* well = nullptr;
            unit* planet = nullptr;
        };

        std::vector<bool> reputation_alliances(const player& a, const player& b)
        {
            std::vector<bool> flags;
            for (const auto type :
                 {player_alliance_type::cease_fire, player_alliance_type::share_vision, player_alliance_type::synergy})
            {
                flags.push_back(a.alliances.has_alliance(type, b.get_player_index()) &&
                                b.alliances.has_alliance(type, a.get_player_index()));
            }
            return flags;
        }

        TEST(player_npc_reputation_test, the_game_start_shuffles_reputable_npcs_and_gives_each_a_state_per_player)
        {
            test_world world;
            player* playable = world.add_player(0);
            world.add_npc_player(10, "test_npc");
            player* a = world.add_npc_player(11, "test_npc_reputable");
            player* b = world.add_npc_player(12, "test_npc_reputable");
            player* c = world.add_npc_player(13, "test_npc_reputable");
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {3000.0, 0.0, 0.0});
            b->home_planet.set_home_planet(planet);
            world.sim.finish_players_setup();

            // The shuffle: a position among those left, taken out, until none
            // is left.
            random_stream expected = world.sim.peek_random_stream();
            std::vector<player*> left = {a, b, c};
            std::vector<player*> order;
            while (!left.empty())
            {
                const u64 k = expected.next_integer(0, left.size() - 1);
                order.push_back(left[k]);
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
            }
            // No NPC runs a market, and the test uniforms give the auctions no
            // cooldown to draw.
            simulation_players& players = world.sim.get_players();
            players.setup_after_generation(world.sim, {});
            EXPECT_EQ(world.sim.peek_random_stream(), expected);
            EXPECT_EQ(players.get_npc_players_with_reputation(), order);

            EXPECT_FALSE(players.get_player(player_index(10))->npc_state.reputation.has_value());
            EXPECT_EQ(b->npc_state.initial_home_planet, planet);
            EXPECT_EQ(a->npc_state.initial_home_planet, nullptr);
            ASSERT_TRUE(a->npc_state.reputation.has_value());
            npc_reputation_state& reputation = *a->npc_state.reputation;
            // Ten playable places and one per NPC.
            EXPECT_EQ(reputation.player_states.size(), 14u);
            ASSERT_NE(reputation.find_player_state(player_index(0)), nullptr);
            EXPECT_EQ(reputation.find_player_state(player_index(0))->owner_player, playable);
            EXPECT_EQ(reputation.find_player_state(player_index(0))->npc_player, a);
            EXPECT_EQ(reputation.find_player_state(player_index(13))->owner_player, c);
            EXPECT_EQ(reputation.find_player_state(player_index(0))->reputation_level,
                      npc_reputation_player_state::no_reputation_level);
            for (const player_index empty : {player_index(5), player_index(14), player_index()})
            {
                EXPECT_EQ(reputation.find_player_state(empty), nullptr) << empty.raw_value();
            }
            // Reputable NPCs here start allied to the playable players.
            EXPECT_EQ(reputation_alliances(*a, *playable), (std::vector<bool>{true, false, true}));
        }

        TEST(player_npc_reputation_test, a_requested_break_waits_for_the_delay_and_ignores_the_lock)
        {
            f32& duration = test_world_data::get().uniforms().player.npc.break_alliance_duration;
            const f32 previous = duration;
            duration = 1.f;
            reputation_fixture t;
            make_player_alliance(t.world.sim, *t.npc, *t.first, player_alliance_type::share_vision);
            set_player_alliance_lock(t.world.sim, *t.npc, *t.first, 600.f, false);
            ASSERT_EQ(reputation_alliances(*t.npc, *t.first), (std::vector<bool>{true, true, true}));
            npc_reputation_player_state& state = *t.npc->npc_state.reputation->find_player_state(player_index(0));

            toggle_break_npc_alliance_command toggle;
            toggle.npc_player_index = player_index(10);
            t.execute(toggle);
            ASSERT_TRUE(state.break_alliance_start_tick.has_value());
            // A second toggle takes the request back.
            t.execute(toggle);
            EXPECT_FALSE(state.break_alliance_start_tick.has_value());
            t.world.run_ticks(150);
            EXPECT_EQ(reputation_alliances(*t.npc, *t.first), (std::vector<bool>{true, true, true}));

            // Both players ask; only the first is locked.
            make_player_alliance(t.world.sim, *t.npc, *t.second, player_alliance_type::share_vision);
            t.world.run_tick([&](simulation_tick) {
                toggle.execute(t.world.sim, player_index(0));
                toggle.execute(t.world.sim, player_index(1));
            });
            const simulation_tick requested = state.break_alliance_start_tick;
            ASSERT_TRUE(requested.has_value());
            EXPECT_NEAR(state.get_break_alliance_remaining_duration(t.world.sim), 1.f, 0.0101f);
            t.world.run_until_tick(requested.value() + 90);
            EXPECT_EQ(reputation_alliances(*t.npc, *t.first), (std::vector<bool>{true, true, true}));
            t.world.run_until_tick(requested.value() + 110);
            // The cease fire breaks despite the lock, which still keeps the
            // other two (each breaks only where its own break is allowed);
            // without a lock all three go. The request stays.
            EXPECT_EQ(reputation_alliances(*t.npc, *t.first), (std::vector<bool>{false, true, true}));
            EXPECT_EQ(reputation_alliances(*t.npc, *t.second), (std::vector<bool>{false, false, false}));
            EXPECT_EQ(state.break_alliance_start_tick, requested);
            EXPECT_EQ(state.get_break_alliance_remaining_duration(t.world.sim), 0.f);
            duration = previous;
        }

        TEST(player_npc_reputation_test, revealing_an_npc_pays_the_next_cost_and_detects_its_home_well)
        {
            reputation_fixture t;
            player& revealer = *t.first;
            EXPECT_EQ(revealer.make_can_reveal_npc_query(nullptr).get_status(),
                      simulation_query_status_type::player_is_not_npc);
            EXPECT_EQ(revealer.make_can_reveal_npc_query(t.second).get_status(),
                      simulation_query_status_type::player_is_not_npc);

            // Costs 10, 20, 40: one NPC revealed before, so this one costs 20.
            revealer.influence.current_influence_points = 25;
            revealer.influence.reveal_npc_count = 1;
            const can_reveal_npc_query query = revealer.make_can_reveal_npc_query(t.npc);
            EXPECT_EQ(query.influence.points_to_consume, 20u);
            EXPECT_TRUE(query.is_ok());
            reveal_npc_command reveal;
            reveal.npc_player_index = player_index(10);
            t.execute(reveal);
            EXPECT_EQ(revealer.influence.current_influence_points, 5u);
            EXPECT_EQ(revealer.influence.reveal_npc_count, 2u);
            EXPECT_TRUE(t.npc->npc_state.has_home_gravity_well_been_detected_by_player(&revealer));
            EXPECT_FALSE(t.npc->npc_state.has_home_gravity_well_been_detected_by_player(t.second));
            EXPECT_EQ(revealer.make_can_reveal_npc_query(t.npc).get_status(),
                      simulation_query_status_type::npc_is_already_revealed);
            t.execute(reveal);
            EXPECT_EQ(revealer.influence.reveal_npc_count, 2u);

            // Past the list the last cost holds; 5 points do not pay 40.
            revealer.influence.reveal_npc_count = 5;
            EXPECT_EQ(revealer.make_can_reveal_npc_query(t.plain_npc).get_status(),
                      simulation_query_status_type::insufficient_influence_points);
            reveal.npc_player_index = player_index(11);
            t.execute(reveal);
            EXPECT_EQ(revealer.influence.reveal_npc_count, 5u);
            // With infinite points the cost is always there; the points never
            // go below 0.
            revealer.options.set_enabled(player_option::infinite_influence_points, true);
            t.execute(reveal);
            EXPECT_EQ(revealer.influence.reveal_npc_count, 6u);
            EXPECT_EQ(revealer.influence.current_influence_points, 0u);
            // Without a list a reveal is free; a lost player reveals nothing.
            const can_reveal_npc_query free = t.second->make_can_reveal_npc_query(t.npc);
            EXPECT_EQ(free.influence.points_to_consume, 0u);
            EXPECT_TRUE(free.is_ok());
            t.world.run_tick([&](simulation_tick) { t.second->set_victory_state(t.world.sim, 0, false); });
            EXPECT_EQ(t.second->make_can_reveal_npc_query(t.npc).get_status(),
                      simulation_query_status_type::player_lost);
        }

        TEST(player_npc_reputation_test, each_player_state_offers_the_first_created_reward_of_each_level)
        {
            reputation_fixture t;
            ASSERT_EQ(t.npc->npc_state.initial_home_planet, t.planet);
            for (const player_index owner : {player_index(0), player_index(1), player_index(11)})
            {
                const npc_reputation_player_state& state = t.state_of(owner);
                // The metal reward is skipped (the NPC runs no metal market),
                // so the ability reward takes column 1.
                std::vector<std::pair<u64, i32>> offered;
                for (const npc_reputation_reward& each : state.rewards)
                {
                    offered.emplace_back(each.reward_index, each.grid_coord[0]);
                    EXPECT_EQ(each.owner_player, state.owner_player);
                    EXPECT_EQ(each.npc_player, t.npc);
                    EXPECT_EQ(each.cooldown_progress, 1.f);
                }
                EXPECT_EQ(offered, (std::vector<std::pair<u64, i32>>{{0, 0}, {2, 1}, {3, 3}})) << owner.raw_value();
                // The ability reward's ability is held by the player.
                ASSERT_NE(state.rewards[1].reward_ability, nullptr);
                EXPECT_EQ(state.owner_player->npc_reward_abilities,
                          (std::vector<ability*>{state.rewards[1].reward_ability}));
                EXPECT_FALSE(state.rewards[1].reward_ability->has_level());
                EXPECT_EQ(state.rewards[0].reward_ability, nullptr);
            }
            EXPECT_EQ(t.state_of(player_index(0)).rewards[0].get_reward_targeting_type(),
                      action_targeting_type::untargeted);
            EXPECT_EQ(t.state_of(player_index(0)).rewards[2].get_reward_targeting_type(),
                      action_targeting_type::unit_targeted);

            // An NPC that runs the metal market also offers the metal reward.
            {
                test_world world;
                world.add_player(0);
                player* const trader = world.add_npc_player(10, "test_npc_reputable");
                unit* const home = world.place_planet(world.place_gravity_well({}), {3000.0, 0.0, 0.0});
                trader->home_planet.set_home_planet(home);
                trader->npc_state.metal_market_state =
                    npc_asset_market_state::make(world.sim.get_uniforms().player.npc);
                world.sim.finish_players_setup();
                world.sim.get_players().setup_after_generation(world.sim, {});
                std::vector<std::pair<u64, i32>> offered;
                for (const npc_reputation_reward& each :
                     trader->npc_state.reputation->find_player_state(player_index(0))->rewards)
                {
                    offered.emplace_back(each.reward_index, each.grid_coord[0]);
                }
                EXPECT_EQ(offered, (std::vector<std::pair<u64, i32>>{{0, 0}, {1, 2}, {2, 1}, {3, 3}}));
            }

            // Without an initial home planet an NPC offers no rewards.
            test_world world;
            handler_recorder recorder(error_handler_result::skip, true);
            world.add_player(0);
            player* const homeless = world.add_npc_player(10, "test_npc_reputable");
            world.sim.finish_players_setup();
            world.sim.get_players().setup_after_generation(world.sim, {});
            EXPECT_TRUE(homeless->npc_state.reputation->find_player_state(player_index(0))->rewards.empty());
            const std::vector<std::string> logs = recorder.log_texts();
            EXPECT_NE(std::find(logs.begin(), logs.end(),
                                "WARNING: no intitial home planet exists for '" + homeless->to_string() +
                                    "'. No reputation rewards will be created."),
                      logs.end());
        }

        TEST(player_npc_reputation_test, levels_are_bought_one_at_a_time_and_give_reward_abilities_their_level)
        {
            reputation_fixture t;
            player& buyer = *t.first;
            const auto status = [&buyer](const player* npc) {
                return make_can_increase_npc_reputation_level_query(buyer, npc).get_status();
            };
            EXPECT_EQ(status(nullptr), simulation_query_status_type::player_is_not_npc);
            EXPECT_EQ(status(t.second), simulation_query_status_type::player_is_not_npc);
            EXPECT_EQ(status(t.plain_npc), simulation_query_status_type::player_is_not_npc);
            EXPECT_EQ(status(t.npc), simulation_query_status_type::npc_is_not_revealed);
            t.reveal_and_fund(9);
            // The first level costs 10.
            EXPECT_EQ(make_can_increase_npc_reputation_level_query(buyer, t.npc).influence.points_to_consume, 10u);
            EXPECT_EQ(status(t.npc), simulation_query_status_type::insufficient_influence_points);
            t.raise_level();
            EXPECT_EQ(t.state_of(player_index(0)).reputation_level, npc_reputation_player_state::no_reputation_level);

            buyer.influence.current_influence_points = 105;
            const ability* const reward_ability = t.state_of(player_index(0)).rewards[1].reward_ability;
            for (const i32 expected_level : {0, 1, 2, 3})
            {
                t.raise_level();
                EXPECT_EQ(t.state_of(player_index(0)).reputation_level, expected_level);
                EXPECT_EQ(reward_ability->get_level(), static_cast<u8>(expected_level));
            }
            // 10 + 20 + 30 + 40 paid; level 3 is the last.
            EXPECT_EQ(buyer.influence.current_influence_points, 5u);
            EXPECT_EQ(status(t.npc), simulation_query_status_type::npc_reputatation_level_is_at_max_level);
            t.raise_level();
            EXPECT_EQ(t.state_of(player_index(0)).reputation_level, 3);
            EXPECT_EQ(buyer.influence.current_influence_points, 5u);
            // The other players' levels and abilities did not move.
            EXPECT_EQ(t.state_of(player_index(1)).reputation_level, npc_reputation_player_state::no_reputation_level);
            EXPECT_FALSE(t.state_of(player_index(1)).rewards[1].reward_ability->has_level());

            // A broken cease fire, then a dead NPC, refuse the next level.
            EXPECT_FALSE(t.npc->npc_state.is_alliance_broken_with_player(*t.npc, t.second));
            t.second->detection.reveal_npc(t.world.sim, *t.npc);
            t.world.run_tick(
                [&t](simulation_tick) { break_npc_cease_fire_if_allowed(t.world.sim, *t.npc, *t.second, true); });
            EXPECT_TRUE(t.npc->npc_state.is_alliance_broken_with_player(*t.npc, t.second));
            EXPECT_EQ(make_can_increase_npc_reputation_level_query(*t.second, t.npc).get_status(),
                      simulation_query_status_type::npc_alliance_broken);
            t.npc->npc_state.is_dead = true;
            EXPECT_EQ(make_can_increase_npc_reputation_level_query(*t.second, t.npc).get_status(),
                      simulation_query_status_type::npc_is_dead);
        }

        TEST(player_npc_reputation_test, debug_reputation_raises_every_reputable_level_below_the_maximum)
        {
            reputation_fixture t;
            t.state_of(player_index(1)).reputation_level = 3;
            debug_action_command give;
            give.action = debug_action::give_npc_reputation;
            give.npc_reputation_points = 123.f;
            // An index that names nobody raises nothing.
            give.player_index = player_index(7);
            t.execute(give);
            EXPECT_EQ(t.state_of(player_index(0)).reputation_level, npc_reputation_player_state::no_reputation_level);
            // One player.
            give.player_index = player_index(0);
            t.execute(give);
            EXPECT_EQ(t.state_of(player_index(0)).reputation_level, 0);
            EXPECT_EQ(t.state_of(player_index(0)).rewards[1].reward_ability->get_level(), 0u);
            // Every player; the one at 3 stays there.
            give.player_index = player_index();
            t.execute(give);
            EXPECT_EQ(t.state_of(player_index(0)).reputation_level, 1);
            EXPECT_EQ(t.state_of(player_index(1)).reputation_level, 3);
            EXPECT_EQ(t.state_of(player_index(11)).reputation_level, 0);
        }

        TEST(player_npc_reputation_test, a_reward_use_pays_gives_and_cools_down_by_the_npc_pass)
        {
            reputation_fixture t;
            player& user = *t.first;
            npc_reputation_reward& assets = t.state_of(player_index(0)).rewards[0];
            EXPECT_EQ(assets.can_use_untargeted(t.world.sim).get_status(),
                      simulation_query_status_type::npc_is_not_revealed);
            t.reveal_and_fund(100);
            // No level yet, even for a reward of level 0.
            EXPECT_EQ(assets.can_use_untargeted(t.world.sim).get_status(),
                      simulation_query_status_type::npc_reputatation_level_is_not_valid);
            t.raise_level();
            ASSERT_EQ(user.influence.current_influence_points, 90u);
            const asset_values before = user.command_state.assets;

            EXPECT_EQ(t.use_reward(0), 0.f);
            EXPECT_FLOAT_EQ(user.command_state.assets.credits, before.credits + 100.f);
            EXPECT_FLOAT_EQ(user.command_state.assets.metal, before.metal + 25.f);
            EXPECT_EQ(user.influence.current_influence_points, 85u);
            // Cooling down: refused, with the seconds left.
            const npc_reputation_reward_can_use_query cooling = assets.can_use_untargeted(t.world.sim);
            EXPECT_EQ(cooling.get_status(),
                      simulation_query_status_type::npc_reputation_reward_cooldown_is_not_completed);
            ASSERT_TRUE(cooling.remaining_cooldown.has_value());
            // The tick's NPC pass may have run once since the use.
            EXPECT_NEAR(*cooling.remaining_cooldown, 10.f, 0.101f);
            t.use_reward(0);
            EXPECT_EQ(user.influence.current_influence_points, 85u);
            // Ten seconds of NPC passes make it ready again.
            t.world.run_ticks(900);
            EXPECT_TRUE(assets.can_use_untargeted(t.world.sim).remaining_cooldown.has_value());
            t.world.run_ticks(110);
            EXPECT_NEAR(assets.cooldown_progress, 1.f, 0.0001f);
            EXPECT_TRUE(assets.can_use_untargeted(t.world.sim).is_ok());

            // Instant cooldowns end the wait at the next pass.
            t.use_reward(0);
            user.options.set_enabled(player_option::instant_ability_cooldowns, true);
            t.world.run_ticks(10);
            EXPECT_EQ(assets.cooldown_progress, 1.f);

            // A reward above the level, an index the player has no reward
            // at, and an untargeted reward named with a target that does not
            // exist do nothing.
            const u32 points = user.influence.current_influence_points;
            t.use_reward(2, t.planet->get_id());
            t.use_reward(1);
            t.use_reward(0, entity_id(999'999));
            EXPECT_EQ(user.influence.current_influence_points, points);

            // Infinite points pay what there is, never below 0; a lost player
            // is refused.
            user.influence.current_influence_points = 2;
            user.options.set_enabled(player_option::infinite_influence_points, true);
            t.use_reward(0);
            EXPECT_EQ(user.influence.current_influence_points, 0u);
            t.world.run_tick([&](simulation_tick) { user.set_victory_state(t.world.sim, 0, false); });
            EXPECT_EQ(assets.can_use_untargeted(t.world.sim).get_status(), simulation_query_status_type::player_lost);
        }

        TEST(player_npc_reputation_test, targeted_rewards_need_a_valid_target_and_abilities_their_level)
        {
            reputation_fixture t;
            t.reveal_and_fund(1000);
            for (int i = 0; i < 4; ++i)
            {
                t.raise_level();
            }
            npc_reputation_player_state& state = t.state_of(player_index(0));
            // The raid reward is aimed at a unit: without one nothing is paid.
            EXPECT_EQ(t.use_reward(3), 1.f);
            EXPECT_EQ(t.use_reward(3, t.planet->get_id()), 0.f);
            // The ability reward with its level is used.
            EXPECT_EQ(t.use_reward(2), 0.f);
            // An ability without a level refuses with its own status.
            state.rewards[1].cooldown_progress = 1.f;
            state.rewards[1].reward_ability->set_level(t.world.sim, ability::no_level);
            EXPECT_EQ(state.rewards[1].can_use_untargeted(t.world.sim).get_status(),
                      simulation_query_status_type::ability_level_is_not_valid);
        }

        TEST(player_npc_reputation_test, random_exotics_are_rolled_for_each_target_and_repeats_are_reported)
        {
            reputation_fixture t;
            npc_reward_definition reward(resource_id("rolled"), {});
            reward.type = npc_reward_type::random_exotics;
            reward.random_exotics.exotics = {{hashed_string("exotic_default"), exotic_type_index(0)}};
            reward.random_exotics.count = {2, 2};
            const std::vector<player*> targets = {t.first, t.second, t.plain_npc};
            const u64 before = t.first->command_state.exotic_counts[0];
            random_stream expected = t.world.sim.peek_random_stream();
            t.world.run_tick([&](simulation_tick) { apply_npc_reward(reward, t.world.sim, *t.npc, targets); });
            for (const player* target : targets)
            {
                EXPECT_EQ(target->command_state.exotic_counts[0], before + 2);
            }
            // One kind drawn per exotic, for each target: six draws.
            for (int i = 0; i < 6; ++i)
            {
                expected.next_integer(0, 0);
            }
            EXPECT_EQ(t.world.sim.peek_random_stream(), expected);
            // A count of 0 gives nothing.
            reward.random_exotics.count = {0, 0};
            t.world.run_tick([&](simulation_tick) { apply_npc_reward(reward, t.world.sim, *t.npc, targets); });
            EXPECT_EQ(t.first->command_state.exotic_counts[0], before + 2);

            reward.random_exotics.exotics.clear();
            for (const char* id : {"a", "b", "a", "b", "a"})
            {
                reward.random_exotics.exotics.push_back({hashed_string(id), {}});
            }
            entity_definition_validation_params params(nullptr);
            reward.validate(params);
            EXPECT_EQ(params.errors,
                      (std::vector<std::string>{"duplicate exotics found in random_exotics_reward : [a, b]"}));
        }

        TEST(player_npc_reputation_test, reputation_definitions_report_repeated_and_unbounded_rewards)
        {
            // The world installs the definitions the references name.
            const test_world world;
            npc_reputation_definition reputation;
            const auto add = [&reputation](std::string id, i32 level, i32 cost, f32 cooldown) {
                npc_reputation_reward_definition reward;
                reward.reward.set_id(resource_id(std::move(id)));
                reward.required_reputation_level = level;
                reward.influence_point_cost = cost;
                reward.cooldown_duration = cooldown;
                reputation.rewards.push_back(reward);
            };
            add("test_reward_assets", 2, 0, 0.f);
            add("test_reward_exotics", 2, -1, 0.f);
            add("test_reward_ability", 2, 0, -2.f);
            add("test_reward_raid", 4, 0, 0.f);
            velk::testing::validation_error_list errors;
            validate_npc_reputation_definition(reputation, errors);
            EXPECT_EQ(errors.errors, (std::vector<std::string>{"'influence_point_cost' must be >= 0",
                                                               "multiple reputation rewards found with same level (2)",
                                                               "'cooldown_duration' must be >= 0",
                                                               "multiple reputation rewards found with same level (2)",
                                                               "required_reputation_level (4) is out of bounds"}));
        }

        TEST(player_npc_reputation_test, hostile_npc_commands_change_nothing)
        {
            std::vector<std::pair<command_ptr, player_index>> commands;
            for (const player_index npc_index : {player_index(), player_index(1), player_index(11), player_index(99)})
            {
                auto toggle = std::make_unique<toggle_break_npc_alliance_command>();
                toggle->npc_player_index = npc_index;
                commands.emplace_back(std::move(toggle), player_index(0));
            }
            auto toggle_nobody = std::make_unique<toggle_break_npc_alliance_command>();
            toggle_nobody->npc_player_index = player_index(10);
            commands.emplace_back(std::move(toggle_nobody), player_index(7));
            for (const player_index npc_index : {player_index(), player_index(1), player_index(99)})
            {
                auto reveal = std::make_unique<reveal_npc_command>();
                reveal->npc_player_index = npc_index;
                commands.emplace_back(std::move(reveal), player_index(0));
            }
            auto reveal_nobody = std::make_unique<reveal_npc_command>();
            reveal_nobody->npc_player_index = player_index(10);
            commands.emplace_back(std::move(reveal_nobody), player_index());
            // Levels: NPCs that keep no reputation or name nobody, a player
            // that does not exist, an NPC not yet revealed.
            for (const auto& [npc_index, issuing_player] :
                 std::vector<std::pair<player_index, player_index>>{{player_index(), player_index(0)},
                                                                    {player_index(1), player_index(0)},
                                                                    {player_index(11), player_index(0)},
                                                                    {player_index(99), player_index(0)},
                                                                    {player_index(10), player_index(7)},
                                                                    {player_index(10), player_index()},
                                                                    {player_index(10), player_index(0)}})
            {
                auto raise = std::make_unique<increase_npc_reputation_level_command>();
                raise->npc_player_index = npc_index;
                commands.emplace_back(std::move(raise), issuing_player);
            }
            // Rewards: bad NPCs, huge and absent reward indices, unknown
            // targets and a reward used before the NPC is revealed.
            struct reward_row
            {
                player_index npc_index;
                u64 reward_index;
                entity_id target;
                player_index issuing_player;
            };
            for (const reward_row& row :
                 {reward_row{player_index(), 0, {}, player_index(0)},
                  reward_row{player_index(1), 0, {}, player_index(0)},
                  reward_row{player_index(99), 0, {}, player_index(0)},
                  reward_row{player_index(10), std::numeric_limits<u64>::max(), {}, player_index(0)},
                  reward_row{player_index(10), 1, {}, player_index(0)},
                  reward_row{player_index(10), 0, entity_id(4'000'000'000u), player_index(0)},
                  reward_row{player_index(10), 0, {}, player_index(7)},
                  reward_row{player_index(10), 0, {}, player_index(0)},
                  reward_row{player_index(10), 3, {}, player_index(0)}})
            {
                auto use = std::make_unique<use_npc_reputation_reward_command>();
                use->npc_player_index = row.npc_index;
                use->reward_index = row.reward_index;
                use->target_id = row.target;
                commands.emplace_back(std::move(use), row.issuing_player);
            }
            auto debug_nobody = std::make_unique<debug_action_command>();
            debug_nobody->action = debug_action::give_npc_reputation;
            debug_nobody->player_index = player_index(99);
            commands.emplace_back(std::move(debug_nobody), player_index(0));

            for (auto& [hostile_command, issuing_player] : commands)
            {
                handler_recorder recorder;
                reputation_fixture hostile;
                reputation_fixture quiet;
                hostile.execute(*hostile_command, issuing_player);
                quiet.world.run_tick({});
                const auto id = static_cast<u32>(hostile_command->get_command_id());
                EXPECT_EQ(hostile.world.sim.make_checksum(simulation_checksum_quality::full, nullptr),
                          quiet.world.sim.make_checksum(simulation_checksum_quality::full, nullptr))
                    << id;
                EXPECT_TRUE(recorder.asserts().empty()) << id;
                EXPECT_TRUE(recorder.alerts().empty()) << id;
            }
        }
    } // namespace
} // namespace velk
