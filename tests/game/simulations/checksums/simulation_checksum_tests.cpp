#include "game/simulations/checksums/simulation_checksum.h"

#include "game/simulations/checksums/simulation_checksum_snapshot.h"
#include "support/handler_recorder.h"
#include "support/json_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        // A full-quality record at tick 12 whose values are 1 to 15.
        simulation_checksum make_numbered_checksum()
        {
            simulation_checksum checksum;
            checksum.quality = simulation_checksum_quality::full;
            checksum.tick = simulation_tick(12);
            u32 value = 1;
            for (u32* field : {&checksum.options, &checksum.random_stream, &checksum.units, &checksum.players,
                               &checksum.weapons, &checksum.formations, &checksum.planet_modules, &checksum.buffs,
                               &checksum.abilities, &checksum.research_subjects, &checksum.unit_items,
                               &checksum.physics, &checksum.collisions, &checksum.pending, &checksum.other})
            {
                *field = value++;
            }
            return checksum;
        }

        TEST(simulation_checksum_test, the_text_lists_every_field_in_its_fixed_format)
        {
            EXPECT_EQ(make_numbered_checksum().to_string(),
                      "{ quality:full , tick:12 , options:1 , random_stream:2 , units:3 , players:4 , weapons:5 , "
                      "formations:6, planet_modules:7 , buffs:8 , abilities:9 , research_subjects:10 , unit_items:11 , "
                      "physics:12 , collisions:13 , pending:14 , other:15 }");
            EXPECT_EQ(simulation_checksum{}.to_string(),
                      "{ quality:none , tick:none , options:0 , random_stream:0 , units:0 , players:0 , weapons:0 , "
                      "formations:0, planet_modules:0 , buffs:0 , abilities:0 , research_subjects:0 , unit_items:0 , "
                      "physics:0 , collisions:0 , pending:0 , other:0 }");
        }

        TEST(simulation_checksum_test, records_differ_in_any_field_quality_and_tick_included)
        {
            EXPECT_EQ(simulation_checksum{}, simulation_checksum{});
            const std::function<void(simulation_checksum&)> changes[] = {
                [](simulation_checksum& c) { c.quality = simulation_checksum_quality::minimal; },
                [](simulation_checksum& c) { c.quality = simulation_checksum_quality::full_without_physics_goal; },
                [](simulation_checksum& c) { c.tick = simulation_tick(13); },
                [](simulation_checksum& c) { c.tick = simulation_tick(); },
                [](simulation_checksum& c) { c.options = 0; },
                [](simulation_checksum& c) { c.planet_modules = 0; },
                [](simulation_checksum& c) { c.other = 0; },
            };
            for (const auto& change : changes)
            {
                simulation_checksum changed = make_numbered_checksum();
                change(changed);
                EXPECT_NE(changed, make_numbered_checksum()) << changed.to_string();
            }
        }

        TEST(simulation_checksum_test, a_mismatch_is_alerted_with_both_records)
        {
            handler_recorder recorder;
            EXPECT_TRUE(simulation_checksum::check_matches("replay_tick_executed", make_numbered_checksum(),
                                                           make_numbered_checksum()));
            EXPECT_TRUE(recorder.alert_texts().empty());

            simulation_checksum actual = make_numbered_checksum();
            actual.units = 99;
            EXPECT_FALSE(simulation_checksum::check_matches("load_recorded_game", actual, make_numbered_checksum()));
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{"Simulation checksum does not match after 'load_recorded_game'.\n\n"
                                               "actual  : " +
                                               actual.to_string() +
                                               "\nexpected: " + make_numbered_checksum().to_string() +
                                               "\n\nTo debug ensure the appropriate tracer settings in "
                                               "'game_client.simulation_checksum_tracer.*'\nhave been enabled."});
        }

        TEST(simulation_checksum_test, the_record_is_stored_in_field_order_with_the_quality_as_a_number)
        {
            const std::string text = velk::testing::to_json_text(make_numbered_checksum());
            const std::string start =
                "{\n    \"quality\": 2,\n    \"tick\": 12,\n    \"options\": 1,\n    \"random_stream\": 2,";
            EXPECT_EQ(text.substr(0, start.size()), start);
            EXPECT_NE(text.find("\"formations\": 6,\n    \"planet_modules\": 7,"), std::string::npos) << text;
            simulation_checksum read;
            EXPECT_TRUE(velk::testing::read_json_text(text, read).empty());
            EXPECT_EQ(read, make_numbered_checksum());

            // An empty record leaves its tick out; a quality of 4 is refused.
            EXPECT_EQ(velk::testing::to_json_text(simulation_checksum{}).find("tick"), std::string::npos);
            std::string bad = text;
            bad.replace(bad.find("\"quality\": 2"), 12, "\"quality\": 4");
            simulation_checksum refused;
            EXPECT_EQ(velk::testing::read_json_text(bad, refused),
                      std::vector<std::string>{"enum out of range. key=quality value=4"});
            EXPECT_EQ(refused.quality, simulation_checksum_quality::none);
        }

        TEST(simulation_checksum_test, a_snapshot_mismatch_lists_at_most_51_differing_units)
        {
            simulation_checksum_snapshot expected;
            for (u32 id = 0; id < 60; ++id)
            {
                expected.entries.push_back({entity_id(id), id * 10, id});
            }
            simulation_checksum_snapshot actual = expected;

            handler_recorder recorder;
            simulation_checksum_snapshot::compare(simulation_tick(7), actual, expected);
            EXPECT_TRUE(recorder.alert_texts().empty());

            actual.entries[1].p = 5;
            actual.entries[2].unit_id = entity_id();
            simulation_checksum_snapshot::compare(simulation_tick(7), actual, expected);
            EXPECT_EQ(recorder.alert_texts(), std::vector<std::string>{"checksum snapshot does not match @ 7.\n\n"
                                                                       "[1] f=10 , p=5 != [1] f=10 , p=1\n"
                                                                       "[none] f=20 , p=2 != [2] f=20 , p=2\n"});

            recorder.clear();
            for (simulation_checksum_snapshot_entry& entry : actual.entries)
            {
                ++entry.f;
            }
            simulation_checksum_snapshot::compare(simulation_tick(8), actual, expected);
            ASSERT_EQ(recorder.alert_texts().size(), 1u);
            const std::string text = recorder.alert_texts()[0];
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 51);

            recorder.clear();
            actual.entries.pop_back();
            simulation_checksum_snapshot::compare(simulation_tick(9), actual, expected);
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{"checksum snapshot does not match @ 9.\n\nunits.size() does not match"});
        }
    } // namespace
} // namespace velk
