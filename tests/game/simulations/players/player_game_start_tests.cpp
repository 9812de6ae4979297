#include "game/simulations/players/player.h"

#include "engine/localization/localized_text_factory.h"
#include "engine/random/random_stream.h"
#include "game/simulations/players/ai/player_ai_params.h"
#include "game/simulations/players/new_game_players.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/player_race_uniforms.h"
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

        // The race uniforms' first race with icons and portraits for the test,
        // put back after.
        struct game_start_race_pictures
        {
            game_start_race_pictures()
                : _race(test_world_data::get().uniforms().player_race.races[0]), _icons(_race.icons),
                  _portraits(_race.portraits)
            {
                _race.icons = {resource_id("icon_a"), resource_id("icon_b"), resource_id("icon_c")};
                _race.portraits = {resource_id("portrait_a"), resource_id("portrait_b")};
            }
            ~game_start_race_pictures()
            {
                _race.icons = _icons;
                _race.portraits = _portraits;
            }

            player_race_definition& _race;
            std::vector<resource_id> _icons;
            std::vector<resource_id> _portraits;
        };

        TEST(player_game_start_test, a_new_game_draws_in_binding_order_and_ai_names_leave_the_stream_alone)
        {
            const game_start_pickable_players pickable(
                {game_start_reference("test_player"), game_start_reference("test_player_planets")});
            const game_start_race_pictures pictures;
            test_world world;
            world.sim.set_localized_text_factory(&test_world_data::get().texts());
            const std::vector<player_slot> slots = {
                game_start_slot(player_slot_status::human, nullptr, player_index()),
                game_start_slot(player_slot_status::ai, "test_player_ai_named", player_index()),
            };

            // Every draw of the simulation's stream, in order: the random
            // faction, the two NPC visuals, the random icon and portrait
            // (seat 1 holds icon and portrait 0), the galaxy's own, then the
            // reputation shuffle, the metal and the crystal market (two NPCs
            // tie for each).
            random_stream expected = world.sim.peek_random_stream();
            const u64 faction = expected.next_index(u64{2});
            const u64 first_visual = expected.next_integer(0, 2);
            const u64 second_visual = expected.next_integer(0, 2);
            const u64 icon = std::vector<u64>{1, 2}[expected.next_index(u64{2})];
            expected.next_index(u64{1});
            // The AI name pool is shuffled from a copy: the last name is given.
            random_stream names = world.sim.peek_random_stream();
            const u64 first_name = names.next_integer(0, 1);
            const std::u16string ai_name = first_name == 0 ? u"No" : u"Yes";

            simulation_players& players = world.sim.get_players();
            std::vector<player*> npcs;
            new_game_galaxy_steps galaxy;
            galaxy.create_npc_players = [&](simulation& sim) {
                for (int i = 0; i < 2; ++i)
                {
                    npcs.push_back(players.create_npc_player(sim, test_world_data::get().player("test_npc_market")));
                }
            };
            // The galaxy draws its own; the players' draws go on after them.
            random_stream after_galaxy;
            galaxy.generate_galaxy = [&](simulation& sim) {
                EXPECT_EQ(sim.peek_random_stream(), expected);
                unit* const well = world.place_gravity_well({});
                for (std::size_t i = 0; i < npcs.size(); ++i)
                {
                    npcs[i]->home_planet.set_home_planet(
                        world.place_planet(well, {3000.0 + 1000.0 * static_cast<double>(i), 0.0, 0.0}));
                }
                after_galaxy = sim.peek_random_stream();
            };
            EXPECT_EQ(setup_new_game_players(world.sim, slots, true, galaxy), 2u);
            expected = after_galaxy;
            const u64 shuffle_first = expected.next_integer(0, 1);
            expected.next_integer(0, 0);
            const u64 metal = expected.next_index(u64{2});
            const u64 crystal = expected.next_index(u64{2});
            const u64 exotic = expected.next_index(u64{2});
            // The test uniforms give the auctions no cooldown: the first may
            // start at once, and nothing is drawn for it.
            EXPECT_EQ(world.sim.peek_random_stream(), expected);
            EXPECT_EQ(players.get_npc_auctions_manager().next_auction_time, 0.0);

            const std::vector<player*>& made = players.get_playable_players();
            ASSERT_EQ(made.size(), 2u);
            EXPECT_EQ(made[0]->get_definition(),
                      test_world_data::get().uniforms().player.pickable_players[faction].get());
            EXPECT_EQ(made[0]->get_playable_player_visuals_state().icon_index, icon);
            EXPECT_EQ(made[0]->get_playable_player_visuals_state().portrait_index, 1u);
            EXPECT_EQ(made[1]->get_name(), ai_name);
            ASSERT_EQ(npcs.size(), 2u);
            EXPECT_EQ(npcs[0]->get_player_index(), player_index(10));
            EXPECT_EQ(npcs[1]->get_player_index(), player_index(11));
            EXPECT_EQ(npcs[0]->npc_state.visual_index, std::optional<u64>(first_visual));
            EXPECT_EQ(npcs[1]->npc_state.visual_index, std::optional<u64>(second_visual));
            EXPECT_EQ(npcs[0]->get_name(), test_world_data::get()
                                               .texts()
                                               .get_text(resource_id(std::vector<const char*>{
                                                   "race_terran", "race_traders", "common.on"}[first_visual]))
                                               .get_text());
            EXPECT_EQ(
                players.get_npc_players_with_reputation(),
                (shuffle_first == 0 ? std::vector<player*>{npcs[0], npcs[1]} : std::vector<player*>{npcs[1], npcs[0]}));
            EXPECT_EQ(players.get_market_npc_player(npc_market_type::metal), npcs[metal]);
            EXPECT_EQ(players.get_market_npc_player(npc_market_type::crystal), npcs[crystal]);
            EXPECT_EQ(players.get_market_npc_player(npc_market_type::exotic), npcs[exotic]);
            EXPECT_TRUE(npcs[metal]->npc_state.metal_market_state.has_value());
            EXPECT_TRUE(npcs[crystal]->npc_state.crystal_market_state.has_value());
            EXPECT_TRUE(npcs[exotic]->npc_state.exotic_market_state.has_value());
            EXPECT_EQ(npcs[0]->npc_state.initial_home_planet, npcs[0]->home_planet.get_home_planet());
            // NPCs that start allied to playable players hold cease_fire and synergy with each.
            EXPECT_TRUE(npcs[0]->alliances.has_alliance(player_alliance_type::synergy, made[1]->get_player_index()));
        }

        TEST(player_game_start_test, an_npc_needs_an_npc_record_and_takes_the_next_npc_index)
        {
            test_world world;
            handler_recorder recorder;
            simulation_players& players = world.sim.get_players();
            EXPECT_EQ(players.create_npc_player(world.sim, test_world_data::get().player("test_player")), nullptr);
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{"create_npc_player requires player with npc definition : test_player"});
            // No visuals: nothing drawn.
            const random_stream before = world.sim.peek_random_stream();
            player* npc = players.create_npc_player(world.sim, test_world_data::get().player("test_npc"));
            ASSERT_NE(npc, nullptr);
            EXPECT_EQ(npc->get_player_index(), player_index(10));
            EXPECT_TRUE(npc->is_npc());
            EXPECT_FALSE(npc->npc_state.visual_index.has_value());
            EXPECT_EQ(world.sim.peek_random_stream(), before);
            world.sim.finish_players_setup();
            // Without a home planet an NPC runs no market, and nothing is drawn.
            EXPECT_EQ(players.pick_best_npc_player(world.sim, [](const player&) { return std::optional<f32>(1.f); }),
                      nullptr);
            EXPECT_EQ(world.sim.peek_random_stream(), before);
        }

        TEST(player_game_start_test, an_npc_with_ai_params_plays_as_a_defensive_computer_player)
        {
            test_world world;
            simulation_players& players = world.sim.get_players();
            const player_definition& ai_definition = test_world_data::get().player("test_npc_ai");
            ASSERT_NE(ai_definition.npc, nullptr);
            ASSERT_TRUE(ai_definition.npc->ai_params.has_value());
            const player_ai_params& params = ai_definition.npc->ai_params.value();
            // Named keys are read, the others keep their defaults.
            EXPECT_TRUE(params.will_use_npcs);
            EXPECT_EQ(params.fleet_will_probably_defeat_ratio_range, float_range(1.f, 2.f));
            EXPECT_TRUE(params.will_fleet_colonize);
            EXPECT_EQ(params.defense_to_offsense_spend_ratio, 1.f);
            EXPECT_EQ(test_world_data::get().player("test_npc").npc->ai_difficulty, player_ai_difficulty::hard);

            player* ai = players.create_npc_player(world.sim, ai_definition);
            player* plain = players.create_npc_player(world.sim, test_world_data::get().player("test_npc"));
            player* militia = players.create_npc_player(world.sim, test_world_data::get().player("test_npc_militia"));
            ASSERT_NE(ai, nullptr);
            ASSERT_NE(plain, nullptr);
            ASSERT_NE(militia, nullptr);
            EXPECT_TRUE(ai->ai.is_enabled());
            EXPECT_EQ(ai->ai.get_difficulty(), static_cast<u32>(player_ai_difficulty::unfair));
            EXPECT_EQ(ai->ai.get_behavior(), player_ai_behavior_defensive);
            EXPECT_TRUE(ai->options.is_enabled(player_option::ignore_research_prerequisites));
            EXPECT_FALSE(plain->ai.is_enabled());
            EXPECT_FALSE(plain->options.is_enabled(player_option::ignore_research_prerequisites));

            // An NPC that starts allied to militias holds cease_fire and synergy with the militia, not with the
            // other NPC.
            world.sim.finish_players_setup();
            players.make_starting_alliances(world.sim, {});
            for (const auto type : {player_alliance_type::cease_fire, player_alliance_type::synergy})
            {
                EXPECT_TRUE(ai->alliances.has_alliance(type, militia->get_player_index()));
                EXPECT_TRUE(militia->alliances.has_alliance(type, ai->get_player_index()));
                EXPECT_FALSE(ai->alliances.has_alliance(type, plain->get_player_index()));
            }
            EXPECT_FALSE(ai->alliances.has_alliance(player_alliance_type::share_vision, militia->get_player_index()));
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
