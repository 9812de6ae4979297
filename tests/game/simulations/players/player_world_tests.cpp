#include "game/simulations/players/player.h"

#include "game/simulations/players/bookmarks/player_bookmark_change.h"
#include "game/simulations/players/research/player_research_queries.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/strikecraft/strikecraft_definition.h"
#include "game/simulations/units/unit.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/determinism_harness.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::read_state_data;
        using velk::testing::read_state_json;
        using velk::testing::test_world;
        using velk::testing::test_world_options;
        using velk::testing::write_state_data;
        using velk::testing::write_state_json;

        player_bookmark_change make_bookmark_change(player_bookmark_change_type type, u64 page,
                                                    named_integral<u64> index = {}, entity_id unit_id = {})
        {
            player_bookmark_change change;
            change.type = type;
            change.page = page;
            change.index = index;
            change.unit_id = unit_id;
            return change;
        }

        TEST(player_bookmarks_test, changes_insert_move_and_remove_with_reference_counts)
        {
            test_world world;
            player* each = world.add_player(0);
            unit* well = world.place_gravity_well({});
            std::vector<unit*> planets;
            for (int i = 0; i < 4; ++i)
            {
                planets.push_back(world.place_planet(well, {2000.0 * (i + 1), 0.0, 0.0}));
            }
            player_bookmarks& bookmarks = each->bookmarks;
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_TRUE(bookmarks.insert(named_integral<u64>(2), {}, *planets[i]));
            }
            // Index 7 on a page of three appends.
            bookmarks.apply_change(world.sim, make_bookmark_change(player_bookmark_change_type::add, 2,
                                                                   named_integral<u64>(7), planets[3]->get_id()));
            EXPECT_EQ(bookmarks.get_unit(2, 3), planets[3]);
            // A unit already on the page changes nothing.
            EXPECT_FALSE(bookmarks.insert(named_integral<u64>(2), named_integral<u64>(0), *planets[3]));
            EXPECT_EQ(planets[3]->get_user_interface_data()._player_bookmark_ref_count, 1u);
            // A ship is no fixture and no fleet.
            unit* scout = world.create_unit("unit_scout", well, each, {100.0, 0.0, 0.0});
            EXPECT_FALSE(bookmarks.insert(named_integral<u64>(0), {}, *scout));

            player_bookmark_change move =
                make_bookmark_change(player_bookmark_change_type::move, 2, named_integral<u64>(0));
            move.move_to_page = named_integral<u64>(4);
            move.move_to_index = named_integral<u64>(0);
            bookmarks.apply_change(world.sim, move);
            EXPECT_EQ(bookmarks.get_page_size(2), 3u);
            EXPECT_EQ(bookmarks.get_unit(4, 0), planets[0]);
            EXPECT_EQ(planets[0]->get_user_interface_data()._player_bookmark_ref_count, 1u);

            bookmarks.apply_change(
                world.sim, make_bookmark_change(player_bookmark_change_type::remove, 4, named_integral<u64>(0)));
            EXPECT_EQ(bookmarks.get_page_size(4), 0u);
            EXPECT_EQ(planets[0]->get_user_interface_data()._player_bookmark_ref_count, 0u);
            bookmarks.clear();
        }

        TEST(player_bookmarks_test, malformed_peer_changes_do_nothing)
        {
            test_world world;
            player* each = world.add_player(0);
            unit* well = world.place_gravity_well({});
            unit* planet = world.place_planet(well, {2000.0, 0.0, 0.0});
            ASSERT_TRUE(each->bookmarks.insert(named_integral<u64>(0), {}, *planet));

            player_bookmark_change move_without_page =
                make_bookmark_change(player_bookmark_change_type::move, 0, named_integral<u64>(0));
            player_bookmark_change move_too_far = move_without_page;
            move_too_far.move_to_page = named_integral<u64>(5);
            const std::vector<player_bookmark_change> changes = {
                make_bookmark_change(player_bookmark_change_type::add, 5, {}, planet->get_id()),
                make_bookmark_change(player_bookmark_change_type::add, ~u64{0}, {}, planet->get_id()),
                make_bookmark_change(player_bookmark_change_type::remove, 0),
                make_bookmark_change(player_bookmark_change_type::move, 0),
                make_bookmark_change(player_bookmark_change_type::remove, 0, named_integral<u64>(1)),
                make_bookmark_change(player_bookmark_change_type::add, 1, {}, entity_id(999'999)),
                move_without_page,
                move_too_far,
            };
            handler_recorder recorder;
            for (const player_bookmark_change& change : changes)
            {
                each->bookmarks.apply_change(world.sim, change);
            }
            EXPECT_TRUE(recorder.asserts().empty());
            EXPECT_EQ(each->bookmarks.get_unit(0, 0), planet);
            for (u64 page = 1; page < player_bookmark_page_count; ++page)
            {
                EXPECT_EQ(each->bookmarks.get_page_size(page), 0u);
            }
            EXPECT_EQ(planet->get_user_interface_data()._player_bookmark_ref_count, 1u);
            each->bookmarks.clear();
        }

        TEST(player_control_groups_test, a_group_takes_existing_units_once_and_bad_indices_do_nothing)
        {
            test_world world;
            player* each = world.add_player(0);
            unit* well = world.place_gravity_well({});
            unit* first = world.create_unit("unit_scout", well, each, {100.0, 0.0, 0.0});
            unit* second = world.create_unit("unit_scout", well, each, {200.0, 0.0, 0.0});
            each->control_groups.apply_change(world.sim, named_integral<u64>(3),
                                              {second->get_id(), first->get_id(), second->get_id(), entity_id(77'777)});
            EXPECT_EQ(each->control_groups.get_groups()[3].units, (std::vector<unit*>{second, first}));

            handler_recorder recorder;
            each->control_groups.apply_change(world.sim, named_integral<u64>(10), {first->get_id()});
            each->control_groups.apply_change(world.sim, {}, {first->get_id()});
            EXPECT_TRUE(recorder.asserts().empty());

            // One link per group a unit is in.
            const auto links_to = [&](const unit& member) {
                const auto found = member.get_links().players.find(each);
                return found == member.get_links().players.end() ? 0u : found->second;
            };
            each->control_groups.apply_change(world.sim, named_integral<u64>(5), {first->get_id()});
            EXPECT_EQ(links_to(*first), 2u);
            EXPECT_EQ(links_to(*second), 1u);

            // A loaded world links the groups' units again.
            {
                test_world loaded(test_world_options::not_set_up());
                std::string error;
                ASSERT_TRUE(read_state_data(loaded, write_state_data(world), &error)) << error;
                const unit* loaded_first = loaded.sim.get_units().find_unit(first->get_id());
                ASSERT_NE(loaded_first, nullptr);
                player* loaded_player = loaded.sim.get_players().get_player(player_index(0));
                EXPECT_EQ(loaded_first->get_links().players.at(loaded_player), 2u);
            }

            each->control_groups.remove_unit(world.sim, *second);
            EXPECT_EQ(each->control_groups.get_groups()[3].units, std::vector<unit*>{first});
            EXPECT_EQ(links_to(*second), 0u);
            each->control_groups.apply_change(world.sim, named_integral<u64>(3), {});
            EXPECT_TRUE(each->control_groups.get_groups()[3].units.empty());
            EXPECT_EQ(links_to(*first), 1u);
        }

        TEST(player_buildable_units_test, setup_sorts_units_skips_bad_entries_and_keeps_the_first_trade_port)
        {
            test_world world;
            player* each = world.add_player(0, "test_player_builder");
            handler_recorder recorder;
            world.sim.finish_players_setup();
            const player_buildable_units& buildable = each->buildable_units;
            std::vector<std::string> kinds;
            for (const auto& data : buildable.build_kind_datas)
            {
                for (const unit_definition* definition : data.buildable_units)
                {
                    kinds.push_back(definition->get_id().get_text());
                }
            }
            // test_carrier has no build part and is skipped.
            EXPECT_EQ(kinds, (std::vector<std::string>{"unit_scout", "unit_carrier"}));
            EXPECT_EQ(buildable.ships_with_primary_role[0].size(), 1u);
            EXPECT_EQ(buildable.structure_definitions[0].size(), 3u);
            EXPECT_EQ(buildable.unit_factory_structure_definitions.size(), 1u);
            ASSERT_NE(buildable.trade_port_structure, nullptr);
            EXPECT_EQ(
                recorder.alert_texts(),
                std::vector<std::string>{"Multiple trade_port_structures found for '<player(test_player_builder)[0]>'. "
                                         "unit_trade_port and unit_trade_port"});
            const unit_definition& scout = world.get_unit_definition("unit_scout");
            EXPECT_EQ(buildable.find_unit_factory_structure(scout.build->build_kind),
                      &world.get_unit_definition("unit_factory"));
            EXPECT_EQ(buildable.find_unit_factory_structure(unit_build_kind(hashed_string("titan"))), nullptr);
        }

        TEST(player_buildable_strikecraft_test, setup_sorts_by_kind_in_list_order_and_every_kind_is_saved)
        {
            test_world world;
            player* each = world.add_player(0, "test_player_strikecraft");
            world.sim.finish_players_setup();
            const auto& kinds = each->buildable_strikecraft.strikecraft_kind_datas;
            const unit_definition* const fighter = &world.get_unit_definition("test_strikecraft");
            const unit_definition* const other = &world.get_unit_definition("unit_fighter");
            const u64 kind = *fighter->strikecraft->kind.get_uniforms_index();
            ASSERT_EQ(other->strikecraft->kind.get_uniforms_index(), std::optional<u64>(kind));
            for (std::size_t i = 0; i < kinds.size(); ++i)
            {
                EXPECT_EQ(kinds[i].buildable_strikecrafts,
                          i == kind ? (std::vector<const unit_definition*>{fighter, other, fighter})
                                    : std::vector<const unit_definition*>{})
                    << i;
            }
            // The saved player keeps all five kinds and reads them back.
            const std::string text = write_state_json(world);
            test_world loaded(test_world_options::not_set_up());
            std::string error;
            ASSERT_TRUE(read_state_json(loaded, text, &error)) << error;
            const player& copy = *loaded.sim.get_players().get_all_players().front();
            EXPECT_EQ(copy.buildable_strikecraft.strikecraft_kind_datas[kind].buildable_strikecrafts,
                      (std::vector<const unit_definition*>{fighter, other, fighter}));
            EXPECT_EQ(copy.buildable_strikecraft.make_checksum(), each->buildable_strikecraft.make_checksum());
        }

        TEST(player_supply_test, the_last_met_level_wins_and_the_bonus_waits_for_a_level)
        {
            test_world world;
            player* each = world.add_player(0, "test_player_builder");
            player* plain = world.add_player(1);
            {
                handler_recorder recorder;
                world.sim.finish_players_setup();
            }
            EXPECT_EQ(each->units.get_max_supply_level_index(), std::optional<u64>(0));
            EXPECT_EQ(each->units.get_max_supply(false), 100);
            EXPECT_EQ(each->units.get_starting_experience(), 2.f);

            each->research.completed_research_subjects.push_back("research_subject_default");
            each->units.update_supply_and_limits();
            // Level 2 is met, level 1 is not: the last met level wins.
            EXPECT_EQ(each->units.get_max_supply_level_index(), std::optional<u64>(2));
            EXPECT_EQ(each->units.get_max_supply(false), 80);
            EXPECT_EQ(each->units.get_starting_experience(), 7.f);
            each->units.external_bonus_max_supply = 20;
            EXPECT_EQ(each->units.get_max_supply(false), 100);

            // No levels: the bonus waits, an additive modifier alone still gives supply.
            plain->units.external_bonus_max_supply = 20;
            EXPECT_EQ(plain->units.get_max_supply(false), 0);
            plain->modifiers.max_supply_values = {5.f, 1.f};
            EXPECT_EQ(plain->units.get_max_supply(false), 10);
        }

        TEST(player_supply_test, unit_limit_bonuses_add_per_scope_and_a_bonus_without_a_limit_is_alerted)
        {
            test_world world;
            player* each = world.add_player(0, "test_player_builder");
            unit_limits_definition first;
            first.get(unit_limits_scope::global)["frigate"] = 2;
            first.get(unit_limits_scope::planet)["frigate"] = 4;
            unit_limits_definition second;
            second.get(unit_limits_scope::global)["frigate"] = 1;
            second.get(unit_limits_scope::star)["frigate"] = 5;
            each->research.completed_bonus_unit_limits = {first, second};
            handler_recorder recorder;
            each->units.update_unit_limits();
            EXPECT_EQ(each->units.get_unit_limits().get(unit_limits_scope::global).at("frigate"), 6u);
            EXPECT_EQ(each->units.get_unit_limits().get(unit_limits_scope::star).at("frigate"), 6u);
            EXPECT_TRUE(each->units.get_unit_limits().get(unit_limits_scope::planet).empty());
            ASSERT_EQ(recorder.alert_texts().size(), 1u);
            EXPECT_NE(recorder.alert_texts()[0].find("tag=frigate"), std::string::npos);
        }

        TEST(player_culture_test, the_last_met_culture_rate_wins)
        {
            test_world world;
            player* each = world.add_player(0, "test_player_builder");
            each->culture.update_from_research(*each);
            EXPECT_EQ(each->culture.decay_rate, 0.5f);
            each->research.completed_research_subjects.push_back("research_subject_default");
            each->culture.update_from_research(*each);
            EXPECT_EQ(each->culture.decay_rate, 0.25f);
            EXPECT_EQ(each->culture.propagation_rate_scalar, 0.f);

            unit* well = world.place_gravity_well({});
            unit* planet = world.place_planet(well, {2000.0, 0.0, 0.0});
            each->culture.add_dominant_culture_gravity_well(world.sim, *each, *well);
            EXPECT_EQ(each->culture.dominant_culture_gravity_wells, std::vector<unit*>{well});
            EXPECT_EQ(each->culture.dominant_culture_planets, std::vector<unit*>{planet});
        }

        TEST(player_research_queries_test, statuses_in_their_order)
        {
            phase_resonance_track_level_query track;
            EXPECT_EQ(track.get_status().get_type(),
                      simulation_query_status_type::player_phase_resonance_does_not_exist);
            track = {true, 3, 2, 1, 100};
            EXPECT_EQ(track.get_status().get_type(),
                      simulation_query_status_type::player_phase_resonance_track_level_is_max);
            track = {true, 2, 2, 10, 9};
            EXPECT_EQ(track.get_status().get_type(),
                      simulation_query_status_type::insufficient_player_phase_resonance_points);
            track.available_points = 10;
            EXPECT_TRUE(track.get_status().is_ok());

            research_prerequisites needed;
            needed.sets = {{"research_subject_default"}};
            research_prerequisites_query query;
            EXPECT_TRUE(query.get_status().is_ok());
            query.prerequisites = &needed;
            EXPECT_EQ(query.get_status().get_type(), simulation_query_status_type::research_prerequisites_not_met);
            query.met_in_future = true;
            EXPECT_FALSE(query.get_status().is_ok());
            query.use_future = true;
            EXPECT_TRUE(query.get_status().is_ok());

            // The tier refuses first, then the purchase.
            can_start_acquire_research_tier_query tier;
            tier.purchase_status = simulation_query_status_type::insufficient_credits;
            EXPECT_EQ(tier.get_status().get_type(), simulation_query_status_type::insufficient_credits);
            tier.tier_status = simulation_query_status_type::research_tier_already_acquired;
            EXPECT_EQ(tier.get_status().get_type(), simulation_query_status_type::research_tier_already_acquired);
            tier.purchase_status = simulation_query_status_type::ok;
            EXPECT_EQ(tier.get_status().get_type(), simulation_query_status_type::research_tier_already_acquired);
        }
    } // namespace
} // namespace velk
