#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/statistics/player_statistics.h"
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

        std::string write_statistics_json(player_statistics& statistics)
        {
            json_string_writer writer;
            serialize_object(writer.get_serializer(), "statistics", statistics);
            return writer.get_string();
        }

        u64 read_statistics_json(player_statistics& statistics, const std::string& text)
        {
            json_string_reader reader(text, false);
            serialize_object(reader.get_serializer(), "statistics", statistics);
            return reader.get_reader().get_error_count();
        }

        TEST(player_statistics_test, types_have_their_names_and_ship_classes_their_counts)
        {
            EXPECT_EQ(player_statistic_count, 82u);
            EXPECT_EQ(to_string(player_statistic_type::planets), "planets");
            EXPECT_EQ(to_string(player_statistic_type::credit_balance), "credit_balance");
            EXPECT_EQ(static_cast<u32>(player_statistic_type::credit_balance), 19u);
            EXPECT_EQ(to_string(player_statistic_type::experience_gained), "experience_gained");
            {
                handler_recorder recorder;
                EXPECT_EQ(to_string(player_statistic_type::count), "");
                EXPECT_EQ(recorder.assert_texts().size(), 1u);
            }
            EXPECT_EQ(get_ships_built_statistic_type(2), player_statistic_type::frigates_built);
            EXPECT_EQ(get_ships_built_statistic_type(5), player_statistic_type::titans_built);
            EXPECT_EQ(get_ships_built_statistic_type(0), std::nullopt);
            EXPECT_EQ(get_ships_built_statistic_type(6), std::nullopt);
        }

        TEST(player_statistics_test, playable_players_take_a_snapshot_every_thirty_seconds_with_the_extremes)
        {
            test_world world;
            player* const first = world.add_player(0);
            player* const second = world.add_player(3);
            player* const npc = world.add_npc_player(10);
            // A new game takes the first snapshot at its start, tick 0; the
            // ticks take every later one.
            for (player* each : {first, second})
            {
                each->statistics.take_snapshot(world.sim, *each, world.sim.get_current_tick(), 0);
            }
            world.run_until_tick(30'001);
            first->statistics.add(player_statistic_type::damage_dealt, -2.f);
            second->statistics.add(player_statistic_type::ship_kills, 4.f);
            world.run_until_tick(45'001);
            first->statistics.add(player_statistic_type::damage_dealt, 7.f);
            world.run_until_tick(60'001);

            for (const player* each : {first, second})
            {
                const std::vector<player_statistics_snapshot>& snapshots = each->statistics.get_snapshots();
                ASSERT_EQ(snapshots.size(), 21u);
                for (std::size_t i = 0; i < snapshots.size(); ++i)
                {
                    EXPECT_EQ(snapshots[i].tick, simulation_tick(static_cast<u32>(i * 3'000)));
                }
                EXPECT_FALSE(each->statistics.get_min_snapshot().tick.has_value());
                EXPECT_FALSE(each->statistics.get_max_snapshot().tick.has_value());
            }
            EXPECT_TRUE(npc->statistics.get_snapshots().empty());

            const player_statistics& statistics = first->statistics;
            EXPECT_EQ(statistics.get_snapshots()[10].get(player_statistic_type::damage_dealt), 0.f);
            EXPECT_EQ(statistics.get_snapshots()[11].get(player_statistic_type::damage_dealt), -2.f);
            EXPECT_EQ(statistics.get_snapshots()[20].get(player_statistic_type::damage_dealt), 5.f);
            EXPECT_EQ(statistics.get_min_snapshot().get(player_statistic_type::damage_dealt), -2.f);
            EXPECT_EQ(statistics.get_max_snapshot().get(player_statistic_type::damage_dealt), 5.f);
            // Both extremes start at 0: a value never negative keeps a 0 minimum.
            EXPECT_EQ(second->statistics.get_min_snapshot().get(player_statistic_type::ship_kills), 0.f);
            EXPECT_EQ(second->statistics.get_max_snapshot().get(player_statistic_type::ship_kills), 4.f);
            EXPECT_EQ(statistics.get_max_snapshot().get(player_statistic_type::highest_experience_level), 1.f);
        }

        TEST(player_statistics_test, a_snapshot_reads_the_players_planets_and_state)
        {
            test_world world;
            player* const owner = world.add_player(1, "test_player_planets");
            unit* const well = world.place_gravity_well({});
            for (const double x : {0.0, 2'000.0})
            {
                unit* const planet = world.place_planet(well, {x, 0.0, 0.0});
                change_unit_owner_player(world.sim, *planet, owner, false, true, true);
                planet_data& data = *planet->get_planet_data();
                data.tracks[0].current_level = planet_track_level{1};
                data.tracks[5].current_level = planet_track_level{2};
                data.used_structure_slots = {3, 1};
            }
            owner->research.completed_research_subjects = {"a", "b"};
            owner->research.get_domain(research_domain::military).research_points = 7.9f;
            owner->influence.max_influence_points = 12;
            owner->statistics.highest_unit_level = unit_level_index{4};
            owner->statistics.add(player_statistic_type::planets, 99.f);
            owner->statistics.add(player_statistic_type::auctions_won, 2.f);
            owner->statistics.add(player_statistic_type::metal_balance, 50.f);
            owner->command_state.assets = {125.f, 0.f, 3.5f};

            owner->statistics.take_snapshot(world.sim, *owner, simulation_tick(9), 6);
            const player_statistics_snapshot& snapshot = owner->statistics.get_snapshots().back();
            EXPECT_EQ(snapshot.tick, simulation_tick(9));
            const std::vector<std::pair<player_statistic_type, f32>> expected = {
                {player_statistic_type::planets, 2.f},
                {player_statistic_type::civilian_structure_slots, 6.f},
                {player_statistic_type::military_structure_slots, 2.f},
                {player_statistic_type::planet_track_levels_defense, 2.f},
                {player_statistic_type::planet_track_levels_logistics, 0.f},
                {player_statistic_type::planet_track_levels_surveying, 4.f},
                {player_statistic_type::completed_research_subjects, 2.f},
                {player_statistic_type::military_research_points, 7.f},
                {player_statistic_type::dominant_culture_gravity_wells, 6.f},
                {player_statistic_type::max_influence_points, 12.f},
                {player_statistic_type::highest_experience_level, 5.f},
                {player_statistic_type::auctions_won, 2.f},
                {player_statistic_type::credit_balance, 125.f},
                {player_statistic_type::metal_balance, 0.f},
                {player_statistic_type::crystal_balance, 3.5f},
            };
            for (const auto& [type, value] : expected)
            {
                EXPECT_EQ(snapshot.get(type), value) << to_string(type);
            }
            // The running total itself is kept; only the snapshot is overwritten.
            EXPECT_EQ(owner->statistics.accumulated_statistic_values[0], 99.f);
        }

        TEST(player_statistics_test, the_saved_form_reads_back_and_the_checksum_is_fixed)
        {
            // Fresh, everything adds -1 weighted: fletcher32 of zero bytes is
            // all ones. Each extreme is a none tick (-1) and 82 zero values
            // weighted 1 to 82 (-3403); the four plain members -1 each, the
            // loot counts -1 - 2 and the totals -3403 again.
            player_statistics fresh;
            EXPECT_EQ(make_checksum(fresh), 0u - (2u * 3404u + 4u + 3u + 3403u));

            test_world world;
            player* const owner = world.add_player(0);
            player_statistics& statistics = owner->statistics;
            statistics.add(player_statistic_type::credits_given, 1.5f);
            statistics.take_snapshot(world.sim, *owner, simulation_tick(0), 1);
            statistics.add(player_statistic_type::credits_given, -4.f);
            statistics.take_snapshot(world.sim, *owner, simulation_tick(3'000), 0);
            statistics.gross_damage_dealt = 10.f;
            statistics.weapon_idle_time_count = 3;
            statistics.loot_collected_counts = {1, 2};
            const std::string text = write_statistics_json(statistics);
            for (const char* key :
                 {"\"snapshots\"", "\"min_snapshot\"", "\"max_snapshot\"", "\"gross_damage_dealt\"",
                  "\"overkill_damage_dealt\"", "\"weapon_idle_time_count\"", "\"accumulated_weapon_idle_time\"",
                  "\"highest_unit_level\"", "\"loot_collected_counts\"", "\"accumulated_statistic_values\""})
            {
                EXPECT_NE(text.find(key), std::string::npos) << key;
            }
            EXPECT_LT(text.find("\"snapshots\""), text.find("\"min_snapshot\""));
            EXPECT_LT(text.find("\"loot_collected_counts\""), text.find("\"accumulated_statistic_values\""));

            player_statistics read;
            EXPECT_EQ(read_statistics_json(read, text), 0u);
            EXPECT_EQ(make_checksum(read), make_checksum(statistics));
            EXPECT_EQ(read.get_snapshots().size(), 2u);
            EXPECT_EQ(read.get_min_snapshot().get(player_statistic_type::credits_given), -2.5f);
            EXPECT_EQ(write_statistics_json(read), text);

            // A later snapshot continues the loaded list.
            read.take_snapshot(world.sim, *owner, simulation_tick(6'000), 0);
            EXPECT_EQ(read.get_snapshots().size(), 3u);

            // A value beyond the numbers is refused.
            player_statistics broken;
            std::string bad = text;
            bad.replace(bad.find("1.5"), 3, "1e999");
            EXPECT_GT(read_statistics_json(broken, bad), 0u);
        }
    } // namespace
} // namespace velk
