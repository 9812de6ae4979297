#include "game/simulations/players/player.h"

#include "engine/localization/localized_text_factory.h"
#include "engine/random/random_stream.h"

#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/players/sounds/player_user_interface_sound_id.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/unit.h"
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

        TEST(player_human_state_test, names_and_the_count)
        {
            EXPECT_EQ(player_human_state_to_string(player_human_state::none), "none");
            EXPECT_EQ(player_human_state_to_string(player_human_state::connected), "connected");
            EXPECT_EQ(player_human_state_to_string(player_human_state::not_connected), "not_connected");
            EXPECT_EQ(player_human_state_to_string(static_cast<player_human_state>(7)), "");
            handler_recorder recorder;
            EXPECT_EQ(player_human_state_to_string(player_human_state::count), "???");
            EXPECT_EQ(recorder.asserts().size(), 1u);
        }

        TEST(player_test, setting_the_same_human_state_still_logs_the_change)
        {
            test_world world;
            player* each = world.add_player(3);
            handler_recorder recorder(error_handler_result::skip, true);
            each->set_human_state(player_human_state::connected);
            each->set_human_state(player_human_state::connected);
            EXPECT_EQ(each->get_human_state(), player_human_state::connected);
            EXPECT_EQ(recorder.log_texts(),
                      (std::vector<std::string>{"Changing player 3 human_state from 'none' to 'connected'",
                                                "Changing player 3 human_state from 'connected' to 'connected'"}));
        }

        TEST(player_test, a_lost_state_takes_the_player_out_of_play_and_a_won_one_only_stops_its_ai)
        {
            for (const bool won : {false, true})
            {
                test_world world;
                player* each = world.add_player(0);
                each->ai.set_is_enabled(world.sim, true);
                unit* well = world.place_gravity_well({});
                unit* planet = world.place_planet(well, {3000.0, 0.0, 0.0});
                change_unit_owner_player(world.sim, *planet, each, false, true, true);
                unit* scout = world.create_unit("unit_scout", well, each, {100.0, 0.0, 0.0});
                world.listener.clear();

                each->set_victory_state(world.sim, 1, won);
                ASSERT_TRUE(each->get_victory_state().has_value());
                EXPECT_EQ(each->has_lost(), !won);
                EXPECT_FALSE(each->ai.is_enabled());
                EXPECT_EQ(world.listener.events_starting_with("player_victory_state_changed").size(), 1u);
                EXPECT_EQ(each->options.is_enabled(player_option::unlimited_detection), won);
                EXPECT_EQ(scout->get_owner_player(), each);
                if (won)
                {
                    EXPECT_EQ(planet->get_owner_player(), each);
                    EXPECT_TRUE(world.listener.events_starting_with("research_changed").empty());
                }
                else
                {
                    EXPECT_EQ(planet->get_owner_player(), nullptr);
                    EXPECT_TRUE(each->units.get_planets().empty());
                    EXPECT_EQ(world.listener.events_starting_with("research_changed").size(), 2u);
                }
            }
        }

        TEST(player_test, teammates_start_discovered_and_everyone_else_never_detected)
        {
            test_world world;
            player* first = world.add_player(0);
            player* teammate = world.add_player(1);
            player* other = world.add_player(2);
            first->set_team_index(player_index(4));
            teammate->set_team_index(player_index(4));
            other->set_is_random(true);
            world.sim.finish_players_setup();

            EXPECT_TRUE(first->get_other_playable_player_data(player_index(1)).was_player_ever_detected);
            EXPECT_EQ(first->get_other_never_detected_playable_player_indices(),
                      std::vector<player_index>{player_index(2)});
            EXPECT_EQ(other->get_other_never_detected_playable_player_indices(),
                      (std::vector<player_index>{player_index(0), player_index(1)}));
            EXPECT_TRUE(first->is_undiscovered_random_player(*other));
            EXPECT_FALSE(first->is_undiscovered_random_player(*first));
            EXPECT_FALSE(first->is_undiscovered_random_player(*teammate));
            EXPECT_EQ(first->find_other_playable_player_data(player_index(10)), nullptr);

            world.listener.clear();
            first->discover_player(world.sim, player_index(2));
            EXPECT_FALSE(first->is_undiscovered_random_player(*other));
            EXPECT_TRUE(first->get_other_never_detected_playable_player_indices().empty());
            EXPECT_EQ(world.listener.events_starting_with("player_discovered").size(), 1u);
        }

        TEST(player_test, the_registry_spreads_three_players_over_both_bucket_sets_by_id)
        {
            test_world world;
            world.add_player(0);
            world.add_player(1);
            world.add_player(2);
            world.sim.finish_players_setup();
            simulation_players& players = world.sim.get_players();
            for (u32 i = 0; i < 3; ++i)
            {
                player* each = players.get_all_players()[i];
                EXPECT_EQ(players.get_ai_update_buckets().get_bucket_for_tick(simulation_tick(166 * i)),
                          std::vector<player*>{each});
                EXPECT_EQ(players.get_detection_update_buckets().get_bucket_for_tick(simulation_tick(33 * i)),
                          std::vector<player*>{each});
            }
            EXPECT_TRUE(players.get_ai_update_buckets().get_bucket_for_tick(simulation_tick(1)).empty());
        }

        TEST(player_test, an_npc_auction_past_the_end_is_none)
        {
            test_world world;
            player* npc = world.add_npc_player(10, "player_npc_traders");
            EXPECT_EQ(npc->get_npc_definition()->auctions.size(), 0u);
            EXPECT_EQ(npc->get_npc_auction_definition(0), nullptr);
            EXPECT_EQ(npc->get_npc_auction_definition(~u64{0}), nullptr);
        }

        TEST(player_test, summaries_list_playable_players_with_names_cut_to_32_characters)
        {
            test_world world;
            player* first = world.add_player(0);
            player* second = world.add_player(3);
            player* npc = world.add_npc_player(10);
            first->set_name(u"Ada");
            second->set_name(std::u16string(40, u'x'));
            second->set_team_index(player_index(1));
            second->set_victory_state(world.sim, 0, false);

            const auto summaries = world.sim.get_players().make_player_summaries();
            ASSERT_EQ(summaries.size(), 2u);
            EXPECT_EQ(summaries[0].name, u"Ada");
            EXPECT_EQ(summaries[0].index, player_index(0));
            EXPECT_EQ(summaries[0].definition_id, "test_player");
            EXPECT_FALSE(summaries[0].has_lost);
            EXPECT_EQ(summaries[1].name, std::u16string(32, u'x'));
            EXPECT_EQ(summaries[1].index, player_index(3));
            EXPECT_EQ(summaries[1].team_index, player_index(1));
            EXPECT_TRUE(summaries[1].has_lost);

            // Market NPCs are let go with the players.
            world.sim.get_players().set_market_npc_player(npc_market_type::exotic, npc);
            world.sim.get_players().release_all_players();
            EXPECT_EQ(world.sim.get_players().get_market_npc_player(npc_market_type::exotic), nullptr);
        }

        TEST(player_test, options_act_only_on_a_change)
        {
            test_world world;
            player* each = world.add_player(0);
            EXPECT_TRUE(each->options.is_enabled(player_option::can_units_be_killed));
            EXPECT_FALSE(each->set_option(world.sim, player_option::bonus_trade_capacity, false));
            EXPECT_EQ(each->trade.get_capacity_update_count(), 0u);
            EXPECT_FALSE(each->set_option(world.sim, player_option::bonus_trade_capacity, true));
            EXPECT_TRUE(each->set_option(world.sim, player_option::bonus_trade_capacity, true));
            EXPECT_EQ(each->trade.get_capacity_update_count(), 1u);
        }

        TEST(player_test, undefeated_players_count_winners_and_skip_losers_and_npcs)
        {
            test_world world;
            player* winner = world.add_player(0);
            player* loser = world.add_player(1);
            world.add_player(2);
            world.add_npc_player(10);
            winner->set_victory_state(world.sim, 0, true);
            loser->set_victory_state(world.sim, 0, false);
            EXPECT_EQ(world.sim.get_players().get_undefeated_playable_player_count(), 2u);
        }

        TEST(player_test, rankings_share_ranks_on_ties_and_round_the_economy_up)
        {
            EXPECT_EQ(make_economy_ranking_score(20.5f, 0.f, 0.f), 11);
            EXPECT_EQ(make_economy_ranking_score(0.f, -3.5f, 0.f), -3);
            EXPECT_EQ(make_economy_ranking_score(2.f, 3.f, 4.f), 8);

            test_world world;
            player* a = world.add_player(0);
            player* b = world.add_player(1);
            player* c = world.add_player(2);
            player* lost = world.add_player(3);
            a->assets.income_rates = {0.f, 7.f, 0.f};
            b->assets.income_rates = {0.f, 3.f, 0.f};
            c->assets.income_rates = {0.f, 7.f, 0.f};
            lost->assets.income_rates = {0.f, 100.f, 0.f};
            lost->rankings.ranking_values[1] = 5;
            lost->set_victory_state(world.sim, 0, false);
            world.sim.get_players().update_rankings(player_ranking_type::economy);
            EXPECT_EQ(a->rankings.get(player_ranking_type::economy), 0u);
            EXPECT_EQ(c->rankings.get(player_ranking_type::economy), 0u);
            EXPECT_EQ(b->rankings.get(player_ranking_type::economy), 2u);
            EXPECT_EQ(lost->rankings.get(player_ranking_type::economy), 5u);
        }

        TEST(player_test, a_unit_name_is_the_same_twice_in_a_tick_and_leaves_the_stream_unchanged)
        {
            test_world world;
            player* named = world.add_player(0, "test_player_builder");
            player* unnamed = world.add_player(1);
            const unit_definition& carrier = world.get_unit_definition("unit_carrier");
            EXPECT_EQ(named->get_random_unit_name(world.sim, carrier), u"");

            world.sim.set_localized_text_factory(&velk::testing::test_world_data::get().texts());
            const random_stream before = world.sim.get_random_stream();
            const std::u16string first = named->get_random_unit_name(world.sim, carrier);
            EXPECT_TRUE(first == u"Terran" || first == u"Traders");
            EXPECT_EQ(named->get_random_unit_name(world.sim, carrier), first);
            EXPECT_EQ(world.sim.get_random_stream(), before);

            handler_recorder recorder(error_handler_result::skip, true);
            EXPECT_EQ(unnamed->get_random_unit_name(world.sim, carrier), u"");
            ASSERT_EQ(recorder.log_texts().size(), 1u);
            EXPECT_NE(recorder.log_texts()[0].find("is missing name group for unit. unit=unit_carrier"),
                      std::string::npos);
            world.sim.set_localized_text_factory(nullptr);
        }

        TEST(player_sounds_test, refusals_map_to_the_sound_of_the_same_name)
        {
            for (u32 type = 0; type < static_cast<u32>(simulation_query_status_type::count); ++type)
            {
                const auto status_type = static_cast<simulation_query_status_type>(type);
                if (status_type == simulation_query_status_type::insufficient_exotics)
                {
                    continue;
                }
                const std::optional<player_user_interface_sound_id> sound =
                    find_refusal_sound(simulation_query_status(status_type));
                if (sound.has_value())
                {
                    EXPECT_EQ(to_string(*sound), to_string(status_type));
                }
            }
            EXPECT_FALSE(find_refusal_sound(simulation_query_status(simulation_query_status_type::ok)).has_value());
            EXPECT_EQ(find_refusal_sound(simulation_query_status(simulation_query_status_type::insufficient_metal)),
                      player_user_interface_sound_id::insufficient_metal);
            EXPECT_EQ(to_string(player_user_interface_sound_id::click_failed), "click_failed");
        }
    } // namespace
} // namespace velk
