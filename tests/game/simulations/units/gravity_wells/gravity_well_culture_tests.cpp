#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/players/player.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_culture_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_last_detected_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <string>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        constexpr simulation_tick culture_tick{40};

        TEST(gravity_well_culture_test, rates_add_up_per_player_and_a_new_tick_discards_the_old_ones)
        {
            gravity_well_player_culture_rates_data rates;
            rates.add_rate(culture_tick, player_index(2), 1.5f);
            rates.add_rate(culture_tick, player_index(4), 1.f);
            rates.add_rate(culture_tick, player_index(2), 0.5f);
            ASSERT_EQ(rates.get_size(), 2u);
            EXPECT_EQ(rates.get_rate(culture_tick, 0)->rate, 2.f);
            EXPECT_EQ(rates.find_rate(player_index(4)), 1.f);

            rates.add_rate(simulation_tick(41), player_index(4), 3.f);
            ASSERT_EQ(rates.get_size(), 1u);
            EXPECT_EQ(rates.find_rate(player_index(2)), std::nullopt);

            // Every contributor keeps its entry: NPC indices start at 10.
            for (u16 i = 0; i < 14; ++i)
            {
                rates.add_rate(simulation_tick(42), player_index(i), 1.f);
            }
            EXPECT_EQ(rates.get_size(), 14u);

            handler_recorder recorder;
            rates.add_rate(simulation_tick(42), player_index(1), -1.f);
            rates.add_rate(simulation_tick(42), player_index(1), std::numeric_limits<f32>::quiet_NaN());
            EXPECT_EQ(rates.find_rate(player_index(1)), 1.f);
            EXPECT_EQ(rates.get_rate(simulation_tick(41), 0), nullptr);
            EXPECT_EQ(rates.get_rate(simulation_tick(42), 14), nullptr);
            EXPECT_EQ(recorder.assert_texts().size(), 4u);
        }

        TEST(gravity_well_culture_test, the_net_rate_takes_its_sign_from_the_first_entry)
        {
            test_world world;
            player* dominant = world.add_player(0);
            world.add_player(1);
            world.add_player(2);
            dominant->culture.decay_rate = 0.25f;

            struct net_rate_case
            {
                const char* name;
                std::vector<std::pair<u16, f32>> rates; // in the sorted order the culture update gives
                simulation_tick tick;
                f32 expected;
            };
            const std::vector<net_rate_case> cases = {
                {"no rates: decay", {}, culture_tick, -0.25f},
                {"rates of another tick: decay", {{0, 5.f}}, simulation_tick(39), -0.25f},
                {"first entry not above 0: decay", {{0, 0.f}, {1, 0.f}}, culture_tick, -0.25f},
                {"dominant leads", {{0, 5.f}, {1, 2.f}, {2, 1.f}}, culture_tick, 2.f},
                {"dominant leads, outweighed: 0", {{0, 3.f}, {1, 2.f}, {2, 2.f}}, culture_tick, 0.f},
                {"another leads", {{1, 4.f}, {0, 3.f}, {2, 2.f}}, culture_tick, -3.f},
                {"another leads, dominant absent", {{1, 4.f}}, culture_tick, -4.f},
                {"another leads, dominant ahead of the sum: 0", {{1, 4.f}, {0, 4.f}}, culture_tick, -0.f},
            };
            for (const net_rate_case& each : cases)
            {
                gravity_well_culture_data culture;
                culture.dominant_player_index = player_index(0);
                for (const auto& [index, rate] : each.rates)
                {
                    culture.player_culture_rates.add_rate(each.tick, player_index(index), rate);
                }
                EXPECT_EQ(culture.get_dominant_player_net_rate(world.sim, culture_tick), each.expected) << each.name;
            }
        }

        TEST(gravity_well_culture_test, rates_are_recent_within_one_culture_interval)
        {
            test_world world;
            world.run_ticks(5);
            const u32 now = world.sim.get_current_tick().raw_value();
            const u32 interval = world.sim.get_time_constants().culture_update_interval.ticks;
            ASSERT_GT(interval, 0u);
            gravity_well_player_culture_rates_data rates;
            EXPECT_FALSE(rates.are_player_rates_recently_updated(world.sim));
            rates.add_rate(simulation_tick(now), player_index(0), 1.f);
            EXPECT_TRUE(rates.are_player_rates_recently_updated(world.sim));
            EXPECT_NE(rates.get_recent_rate(world.sim, 0), nullptr);
            world.run_ticks(interval - 1);
            EXPECT_TRUE(rates.are_player_rates_recently_updated(world.sim));
            world.run_ticks(1);
            EXPECT_FALSE(rates.are_player_rates_recently_updated(world.sim));
            handler_recorder recorder;
            EXPECT_EQ(rates.get_recent_rate(world.sim, 0), nullptr);
            EXPECT_EQ(recorder.assert_texts().size(), 1u);
        }

        TEST(gravity_well_culture_test, culture_round_trips_and_refuses_bad_rates)
        {
            test_world world;
            gravity_well_culture_data written;
            written.player_culture_rates.add_rate(culture_tick, player_index(3), 2.5f);
            written.player_culture_rates.add_rate(culture_tick, player_index(12), 1.f);
            written.player_culture_resistance_rates.add_rate(simulation_tick(7), player_index(1), 0.5f);
            written.dominant_player_index = player_index(3);
            written.dominant_percentage = 0.75f;
            written.is_dominant_player_established = true;

            json_string_writer w;
            serialize_culture_data(w.get_serializer(), written);
            const std::string text = w.get_string();
            for (const char* key : {"\"player_culture_rates\"", "\"player_culture_resistance_rates\"",
                                    "\"update_tick\"", "\"player_rates\"", "\"dominant_player_index\""})
            {
                EXPECT_NE(text.find(key), std::string::npos) << key;
            }
            {
                json_string_reader r(text, true);
                gravity_well_culture_data read;
                serialize_culture_data(r.get_serializer(), read);
                EXPECT_EQ(r.get_reader().get_error_count(), 0u);
                EXPECT_EQ(read, written);
            }
            // The tick, then (index + F(rate)) weighted by position.
            const u32 rates_sum = 40u + (3u + fletcher32_of(2.5f)) + 2u * (12u + fletcher32_of(1.f));
            EXPECT_EQ(make_checksum_gravity_well_player_culture_rates_data(written.player_culture_rates), rates_sum);
            EXPECT_EQ(make_checksum_gravity_well_culture_data(written), rates_sum + 7u + (1u + fletcher32_of(0.5f)) +
                                                                            3u + fletcher32_of(0.75f) +
                                                                            fletcher32_of(0.f) + 1u);

            for (const char* bad : {"-1.0", "1e999"})
            {
                std::string changed = text;
                const std::size_t at = changed.find("2.5");
                ASSERT_NE(at, std::string::npos);
                changed.replace(at, 3, bad);
                json_string_reader r(changed, true);
                gravity_well_culture_data read;
                serialize_culture_data(r.get_serializer(), read);
                EXPECT_GE(r.get_reader().get_error_count(), 1u) << bad;
            }
        }

        // A well with players 0 (the viewer), 1 (cease-fire with 0) and 2.
        struct last_detected_fixture
        {
            test_world world;
            player* viewer = world.add_player(0);
            player* ally = world.add_player(1);
            player* enemy = world.add_player(2);
            unit* well = nullptr;

            last_detected_fixture()
            {
                viewer->alliances.set_is_allied(world.sim, player_alliance_type::cease_fire, *ally, true);
                ally->alliances.set_is_allied(world.sim, player_alliance_type::cease_fire, *viewer, true);
                well = world.place_gravity_well({}, "test_gravity_well");
            }
            gravity_well_data& data() { return *well->get_gravity_well_data(); }
            gravity_well_player_data& record() { return *data().get_player_data(player_index(0)); }
        };

        TEST(gravity_well_last_detected_test, the_snapshot_counts_other_players_units_by_identity)
        {
            last_detected_fixture f;
            f.world.create_unit("test_ship", f.well, f.enemy);
            f.world.create_unit("test_ship", f.well, f.enemy);
            player* third = f.world.add_player(3);
            f.world.create_unit("test_ship", f.well, third);
            f.world.create_unit("test_ship", f.well, f.ally);
            f.world.create_unit("test_ship", f.well, f.viewer);
            gravity_well_last_detected_data& snapshot = f.record().last_detected_data;
            snapshot.update(f.viewer, *f.well, f.record());
            ASSERT_EQ(snapshot.attackable_enemy_units.size(), 2u);
            EXPECT_EQ(snapshot.attackable_enemy_units[0].count, 2u);
            EXPECT_EQ(snapshot.attackable_enemy_units[0].player_index, player_index(2));
            EXPECT_EQ(snapshot.attackable_enemy_units[1].count, 1u);
            EXPECT_EQ(snapshot.attackable_enemy_units[1].player_index, player_index(3));
            // The viewer's own ship is in neither list.
            ASSERT_EQ(snapshot.attackable_friendly_not_self_units.size(), 1u);
            EXPECT_EQ(snapshot.attackable_friendly_not_self_units[0].count, 1u);
            EXPECT_FALSE(snapshot.loot.has_value());
            EXPECT_FALSE(snapshot.has_any_phase_lane_stabilizer);
            EXPECT_FALSE(snapshot.has_any_enemy_jump_inhibitor);

            // Without a viewer nobody's units are skipped.
            snapshot.update(nullptr, *f.well, f.record());
            ASSERT_EQ(snapshot.attackable_friendly_not_self_units.size(), 2u);
            EXPECT_EQ(snapshot.attackable_friendly_not_self_units[1].player_index, player_index(0));

            // Strikecraft of one definition from carriers of two definitions
            // are two identities.
            unit_count_entry from_a = snapshot.attackable_enemy_units[0];
            unit_count_entry from_b = from_a;
            from_a.strikecraft_owner_carrier_definition = &f.world.get_unit_definition("test_carrier");
            from_b.strikecraft_owner_carrier_definition = &f.world.get_unit_definition("unit_carrier");
            EXPECT_FALSE(has_same_identity(from_a, from_b));
            from_b.strikecraft_owner_carrier_definition = from_a.strikecraft_owner_carrier_definition;
            from_b.count = 9;
            EXPECT_TRUE(has_same_identity(from_a, from_b));
        }

        TEST(gravity_well_last_detected_test, adjusting_counts_stops_at_zero_and_follows_the_alliance)
        {
            last_detected_fixture f;
            unit* enemy_ship = f.world.create_unit("test_ship", f.well, f.enemy);
            unit* ally_ship = f.world.create_unit("test_ship", f.well, f.ally);
            unit* own_ship = f.world.create_unit("test_ship", f.well, f.viewer);
            player* vision_only = f.world.add_player(4);
            f.viewer->alliances.set_is_allied(f.world.sim, player_alliance_type::share_vision, *vision_only, true);
            unit* vision_ship = f.world.create_unit("test_ship", nullptr, vision_only);
            unit* unowned = f.world.create_unit("test_ship");

            gravity_well_last_detected_data snapshot;
            snapshot.adjust_unit_count(f.viewer, *enemy_ship, -1);
            EXPECT_TRUE(snapshot.attackable_enemy_units.empty());
            snapshot.adjust_unit_count(f.viewer, *enemy_ship, 2);
            snapshot.adjust_unit_count(f.viewer, *enemy_ship, -3);
            ASSERT_EQ(snapshot.attackable_enemy_units.size(), 1u);
            EXPECT_EQ(snapshot.attackable_enemy_units[0].count, 0u);
            snapshot.adjust_unit_count(f.viewer, *enemy_ship, std::numeric_limits<i64>::min());
            EXPECT_EQ(snapshot.attackable_enemy_units[0].count, 0u);

            snapshot.adjust_unit_count(f.viewer, *ally_ship, 1);
            EXPECT_EQ(snapshot.attackable_friendly_not_self_units.size(), 1u);
            snapshot.adjust_unit_count(f.viewer, *vision_ship, 1);
            EXPECT_EQ(snapshot.attackable_enemy_units.size(), 2u);
            for (const player* viewer : {static_cast<const player*>(nullptr), static_cast<const player*>(f.viewer)})
            {
                snapshot.adjust_unit_count(viewer, *own_ship, 1);
                snapshot.adjust_unit_count(viewer, *unowned, 1);
            }
            snapshot.adjust_unit_count(nullptr, *enemy_ship, 1);
            EXPECT_EQ(snapshot.attackable_enemy_units.size(), 2u);
            EXPECT_EQ(snapshot.attackable_enemy_units[0].count, 0u);
            EXPECT_EQ(snapshot.attackable_friendly_not_self_units.size(), 1u);
        }

        TEST(gravity_well_last_detected_test, queries_answer_from_the_snapshot_unless_the_well_is_fully_detected)
        {
            last_detected_fixture f;
            gravity_well_player_data& record = f.record();
            EXPECT_FALSE(has_been_detected(*f.well, &record));
            EXPECT_TRUE(has_been_detected(*f.well, nullptr));
            record.last_detected_tick = simulation_tick(3);
            EXPECT_TRUE(has_been_detected(*f.well, &record));
            record.last_detected_tick = simulation_tick();
            f.data().is_existence_known_to_all = true;
            EXPECT_TRUE(has_been_detected(*f.well, &record));

            EXPECT_FALSE(has_any_enemy_jump_inhibitor(*f.well, nullptr));
            EXPECT_FALSE(has_live_enemy_jump_inhibitor(nullptr, *f.well));
            record.last_detected_data.has_any_enemy_jump_inhibitor = true;
            EXPECT_TRUE(has_any_enemy_jump_inhibitor(*f.well, &record));
            record.last_detected_data.loot = loot_contents{};
            EXPECT_TRUE(get_loot(*f.well, &record).has_value());

            record.best_detection_provided_by_allied_players = 2;
            EXPECT_FALSE(has_any_enemy_jump_inhibitor(*f.well, &record));
            EXPECT_FALSE(get_loot(*f.well, &record).has_value());
            EXPECT_FALSE(get_loot(*f.well, nullptr).has_value());
        }

        TEST(gravity_well_last_detected_test, culture_is_shared_with_the_players_that_may_see_it)
        {
            last_detected_fixture f;
            player* knows_all = f.world.add_player(3);
            player* outsider = f.world.add_player(4);
            knows_all->culture.is_all_culture_known = true;
            gravity_well_data& data = f.data();
            data.get_player_data(player_index(2))->best_detection_provided_by_this_player = 2;
            data.culture_data.dominant_player_index = player_index(1);
            data.culture_data.dominant_percentage = 0.5f;
            data.culture_data.player_culture_rates.add_rate(culture_tick, player_index(0), 1.f);

            data.share_culture_data_with_players(f.world.sim, culture_tick, player_index(5));
            // 0 contributed, 1 dominates, 2 fully detects, 3 knows all culture.
            for (u16 i = 0; i < 4; ++i)
            {
                EXPECT_EQ(data.get_player_data(player_index(i))->last_detected_data.culture_data, data.culture_data)
                    << i;
            }
            EXPECT_EQ(data.get_player_data(player_index(4))->last_detected_data.culture_data,
                      gravity_well_culture_data());
            // A contribution of an older tick does not count; a previous
            // dominant player does.
            data.culture_data.dominant_percentage = 0.25f;
            data.share_culture_data_with_players(f.world.sim, simulation_tick(41), player_index(4));
            EXPECT_EQ(data.get_player_data(player_index(0))->last_detected_data.culture_data.dominant_percentage, 0.5f);
            EXPECT_EQ(data.get_player_data(player_index(4))->last_detected_data.culture_data.dominant_percentage,
                      0.25f);
            (void)outsider;
        }

        TEST(gravity_well_last_detected_test, culture_statuses_follow_the_copy_the_player_holds)
        {
            last_detected_fixture f;
            f.world.run_ticks(2);
            const simulation_tick now = f.world.sim.get_current_tick();
            gravity_well_player_data& record = f.record();
            gravity_well_culture_data& copy = record.last_detected_data.culture_data;
            EXPECT_EQ(record.get_culture_status(f.world.sim), std::nullopt);

            struct status_case
            {
                u16 dominant;
                bool is_established;
                f32 rate; // the dominant player's, this tick; 0 for no entry
                std::optional<gravity_well_player_status> expected;
            };
            const std::vector<status_case> cases = {
                {1, true, 1.f, std::nullopt},
                {1, false, 1.f, gravity_well_player_status::friendly_culture_being_established},
                {1, false, 0.f, gravity_well_player_status::friendly_culture_being_lost},
                {0, false, 2.f, gravity_well_player_status::friendly_culture_being_established},
                {2, false, 1.f, gravity_well_player_status::enemy_culture_being_established},
                {2, false, 0.f, gravity_well_player_status::enemy_culture_being_lost},
            };
            for (const status_case& each : cases)
            {
                copy = {};
                copy.dominant_player_index = player_index(each.dominant);
                copy.is_dominant_player_established = each.is_established;
                copy.player_culture_rates.add_rate(now, player_index(each.dominant == 0 ? 1 : 0), 3.f);
                if (each.rate > 0.f)
                {
                    copy.player_culture_rates.add_rate(now, player_index(each.dominant), each.rate);
                }
                EXPECT_EQ(record.get_culture_status(f.world.sim), each.expected) << each.dominant << each.rate;
            }
            // The same dominant player adding culture, once its rates are stale: being lost.
            copy.player_culture_rates.add_rate(now, player_index(2), 1.f);
            EXPECT_EQ(record.get_culture_status(f.world.sim),
                      gravity_well_player_status::enemy_culture_being_established);
            f.world.run_ticks(f.world.sim.get_time_constants().culture_update_interval.ticks);
            EXPECT_EQ(record.get_culture_status(f.world.sim), gravity_well_player_status::enemy_culture_being_lost);
        }
    } // namespace
} // namespace velk
