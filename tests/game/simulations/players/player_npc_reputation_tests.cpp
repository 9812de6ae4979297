#include "game/simulations/commands/economy_commands.h"
#include "game/simulations/commands/player_commands.h"

#include "engine/random/random_stream.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/player_slot.h"
#include "game/simulations/players/economy/can_reveal_npc_query.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <memory>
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
            // No NPC runs a market; the first auction time follows.
            expected.next_double(60.0, 120.0);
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
