#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        resource_ptr<player_definition> game_start_reference(const char* id)
        {
            resource_ptr<player_definition> reference;
            reference.set_id(resource_id(id));
            return reference;
        }

        // Sets the shared uniforms' pickable factions for the test and puts them back after.
        struct game_start_pickable_players
        {
            explicit game_start_pickable_players(std::vector<resource_ptr<player_definition>> players)
                : _pickable(test_world_data::get().uniforms().player.pickable_players), _previous(_pickable)
            {
                _pickable = std::move(players);
            }
            ~game_start_pickable_players() { _pickable = _previous; }

            std::vector<resource_ptr<player_definition>>& _pickable;
            std::vector<resource_ptr<player_definition>> _previous;
        };

        player_slot game_start_slot(player_slot_status status, const char* pick, player_index team)
        {
            player_slot slot;
            slot.status = status;
            slot.pick.is_random = pick == nullptr;
            if (pick != nullptr)
            {
                slot.pick.definition = game_start_reference(pick);
            }
            slot.team_index = team;
            return slot;
        }

        TEST(player_game_start_test, seats_make_players_drawing_random_factions_in_seat_order)
        {
            const game_start_pickable_players pickable({game_start_reference("test_player"),
                                                        game_start_reference("test_player_planets"),
                                                        game_start_reference("test_player_with_unity")});
            test_world world;
            std::vector<player_slot> slots = {
                game_start_slot(player_slot_status::human, nullptr, player_index(1)),
                game_start_slot(player_slot_status::open, nullptr, player_index(1)),
                game_start_slot(player_slot_status::ai, "test_player_planets", player_index(1)),
                game_start_slot(player_slot_status::ai, nullptr, player_index()),
                game_start_slot(player_slot_status::closed, nullptr, player_index(1)),
            };
            slots[0].name = u"first";
            random_stream expected = world.sim.peek_random_stream();
            const std::vector<resource_ptr<player_definition>>& pickable_players =
                test_world_data::get().uniforms().player.pickable_players;
            // The random picks of seats 0 and 3, one draw each, in seat order.
            const player_definition* first_pick = pickable_players[expected.next_index(u64{3})].get();
            const player_definition* fourth_pick = pickable_players[expected.next_index(u64{3})].get();

            simulation_players& players = world.sim.get_players();
            EXPECT_EQ(players.create_players(world.sim, slots, false), 3u);
            EXPECT_EQ(world.sim.peek_random_stream(), expected);
            const std::vector<player*>& made = players.get_playable_players();
            ASSERT_EQ(made.size(), 3u);
            EXPECT_EQ(made[0]->get_player_index(), player_index(0));
            EXPECT_EQ(made[1]->get_player_index(), player_index(2));
            EXPECT_EQ(made[2]->get_player_index(), player_index(3));
            EXPECT_EQ(made[0]->get_definition(), first_pick);
            EXPECT_EQ(made[1]->get_definition(), &test_world_data::get().player("test_player_planets"));
            EXPECT_EQ(made[2]->get_definition(), fourth_pick);
            EXPECT_EQ(made[0]->get_name(), u"first");
            EXPECT_TRUE(made[0]->is_random());
            EXPECT_EQ(made[0]->get_human_state(), player_human_state::connected);
            EXPECT_TRUE(made[1]->ai.is_enabled());

            player* npc =
                players.create_player(test_world_data::get().player("player_npc_traders"), player_index(10), true);
            player* other_npc =
                players.create_player(test_world_data::get().player("player_npc_traders"), player_index(11), true);
            world.sim.finish_players_setup();
            world.listener.clear();
            players.make_starting_alliances(world.sim, slots);
            const auto holds = [](const player& a, const player& b) {
                std::vector<bool> flags;
                for (const auto type : {player_alliance_type::cease_fire, player_alliance_type::share_vision,
                                        player_alliance_type::synergy})
                {
                    flags.push_back(a.alliances.has_alliance(type, b.get_player_index()) &&
                                    b.alliances.has_alliance(type, a.get_player_index()));
                }
                return flags;
            };
            EXPECT_EQ(holds(*made[0], *made[1]), (std::vector<bool>{true, true, true}));
            EXPECT_EQ(holds(*made[0], *made[2]), (std::vector<bool>{false, false, false}));
            for (player* playable : made)
            {
                EXPECT_EQ(holds(*npc, *playable), (std::vector<bool>{true, false, true}));
            }
            EXPECT_EQ(holds(*npc, *other_npc), (std::vector<bool>{true, false, true}));
            // Teammates never break.
            EXPECT_EQ(made[0]->alliances.break_alliance_if_allowed(world.sim, player_alliance_type::cease_fire,
                                                                   *made[1], true),
                      simulation_query_status_type::alliance_cannot_be_broken_when_permanently_allied);
        }

        TEST(player_game_start_test, a_seat_without_a_pickable_faction_is_refused_with_an_alert)
        {
            const game_start_pickable_players pickable({});
            test_world world;
            const std::vector<player_slot> slots = {game_start_slot(player_slot_status::human, nullptr, {})};
            handler_recorder recorder;
            EXPECT_EQ(world.sim.get_players().create_players(world.sim, slots, false), 0u);
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{"no player definition can be picked for player(0)"});
        }

        TEST(player_npc_upkeep_test, an_npc_not_allied_by_definition_breaks_its_cease_fire)
        {
            test_world world;
            player* playable = world.add_player(0);
            player* npc = world.add_npc_player(10, "test_npc");
            make_player_alliance(world.sim, *npc, *playable, player_alliance_type::cease_fire);
            make_player_alliance(world.sim, *npc, *playable, player_alliance_type::synergy);
            // The test NPC's record does not start allied.
            world.sim.get_players().update_npc_players(world.sim, 0.1f);
            EXPECT_FALSE(npc->alliances.has_alliance(player_alliance_type::cease_fire, playable->get_player_index()));
            EXPECT_FALSE(playable->alliances.has_alliance(player_alliance_type::synergy, npc->get_player_index()));
        }
    } // namespace
} // namespace velk
