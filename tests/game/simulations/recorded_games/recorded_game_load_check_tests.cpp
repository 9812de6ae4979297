#include "engine/io/miniz_zip_reader.h"
#include "engine/io/miniz_zip_writer.h"
#include "game/simulations/recorded_games/recorded_game_file.h"
#include "game/simulations/scenarios/scenario.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/simulations/recorded_games/recorded_game_test_support.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::make_test_player_slots;
        using velk::testing::make_test_scenario;
        using velk::testing::no_trace_factory;
        using velk::testing::run_recorded_ticks;
        using velk::testing::temp_folder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;
        using velk::testing::test_world_options;

        const char* const recorded_entry_names[] = {"meta_data.json",        "chat_messages", "command_frames",
                                                    "paused_command_frames", "checksums",     "pings",
                                                    "simulation_state"};

        std::string replace_once(std::string text, std::string_view from, std::string_view to)
        {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
            {
                text.replace(at, from.size(), to);
            }
            return text;
        }

        // A good recording from tick 0 (with or without the scenario setup)
        // to tick 250 with checksums every 100 ticks, taken apart into its
        // entries.
        struct load_check_fixture
        {
            temp_folder folder;
            scenario test_scenario = make_test_scenario();
            scenario_content scenarios;
            no_trace_factory traces;
            std::map<std::string, std::string> entries;

            explicit load_check_fixture(bool with_setup)
            {
                scenarios.add(test_scenario);
                const std::filesystem::path path = folder / "good.korva_record";
                {
                    test_world world(test_world_options::not_set_up());
                    std::optional<scenario_setup> setup;
                    if (with_setup)
                    {
                        setup.emplace();
                        setup->scenario = test_scenario.get_id();
                        setup->player_slots = make_test_player_slots(2);
                        setup->random_seed = named_integral<u64>(5);
                    }
                    world.sim.load_scenario_details(test_scenario, 5, make_test_player_slots(2), simulation_options{},
                                                    {});
                    simulation_recorder recorder(test_world_data::get().factories(), traces);
                    command_frame_queue frames;
                    command_frame_queue paused_frames;
                    recorder.start(simulation_framework{}, "game-4", lobby{}, setup, world.sim, frames, paused_frames,
                                   player_index(0), {100, simulation_checksum_quality::full},
                                   simulation_checksum_quality::none, path, 0);
                    run_recorded_ticks(world, recorder, frames, 250);
                    recorder.add_chat_message(world.sim, player_index(1), {}, "last words");
                    EXPECT_TRUE(recorder.stop(world.sim).has_value());
                }
                miniz_zip_reader zip(path);
                for (const char* name : recorded_entry_names)
                {
                    byte_buffer bytes = zip.read_file(name);
                    if (bytes.data != nullptr)
                    {
                        entries[name] = std::string(reinterpret_cast<const char*>(bytes.data.get()), bytes.data_size);
                    }
                }
            }

            std::filesystem::path write(const std::map<std::string, std::string>& changed) const
            {
                static u32 written_count = 0;
                const std::filesystem::path path = folder / fmt::format("changed_{}.korva_record", written_count++);
                miniz_zip_writer zip(path);
                for (const char* name : recorded_entry_names)
                {
                    const auto replaced = changed.find(name);
                    const auto& source = replaced != changed.end() ? replaced->second : entries.find(name)->second;
                    if (replaced == changed.end() && entries.find(name) == entries.end())
                    {
                        continue;
                    }
                    zip.add_file(name, std::span(reinterpret_cast<const u8*>(source.data()), source.size()));
                }
                EXPECT_TRUE(zip.finish());
                return path;
            }
        };

        // Loads the file and expects the refusal naming the text, with the
        // simulation and the queues untouched.
        void expect_refused(load_check_fixture& fixture, const std::filesystem::path& path, std::string_view reason)
        {
            test_world world(test_world_options::not_set_up());
            simulation_replayer replayer(test_world_data::get().factories(), fixture.scenarios, fixture.traces);
            command_frame_queue frames;
            command_frame_queue paused_frames;
            handler_recorder reports(error_handler_result::skip);
            EXPECT_FALSE(
                replayer.load_recorded_game(simulation_framework{}, 0, world.sim, frames, paused_frames, path));
            const std::vector<std::string> alerts = reports.alert_texts();
            ASSERT_FALSE(alerts.empty()) << reason;
            EXPECT_EQ(alerts.back().rfind(fmt::format("Failed to read recorded game : {}", path.string()), 0), 0u);
            EXPECT_NE(alerts.back().find(reason), std::string::npos) << alerts.back();
            EXPECT_TRUE(reports.assert_texts().empty()) << reason;
            EXPECT_FALSE(world.sim.is_setup());
            EXPECT_TRUE(frames.empty());
            EXPECT_TRUE(paused_frames.empty());
            replayer.stop();
        }
    } // namespace

    TEST(recorded_game_file, a_recording_that_fails_a_check_is_refused_whole)
    {
        load_check_fixture fixture(false);
        const std::string& meta = fixture.entries["meta_data.json"];
        const std::string& checksums = fixture.entries["checksums"];
        struct refusal_case
        {
            std::map<std::string, std::string> changed;
            std::string_view reason;
        };
        const refusal_case cases[] = {
            {{{"meta_data.json", replace_once(meta, "\"start_tick\": 0", "\"start_tick\": 300")}},
             "the stop tick is before the start tick"},
            {{{"meta_data.json", replace_once(meta, "\"command_count\": 20", "\"command_count\": 21")}},
             "'command_frames' record 20 of 21"},
            {{{"meta_data.json", replace_once(meta, "\"command_count\": 20", "\"command_count\": 19")}},
             "'command_frames' holds more than its 19 records"},
            {{{"checksums", checksums + "x"}}, "'checksums' holds more than its 2 records"},
            {{{"meta_data.json", replace_once(meta, "\"stop_tick\": 250", "\"stop_tick\": 150")}},
             "'checksums' record 1: its tick is after the stop tick"},
            {{{"simulation_state", std::string("\x01\0\0\0", 4) + fixture.entries["simulation_state"].substr(4)}},
             "'simulation_state' has version 1, not 2"},
            {{{"simulation_state", std::string()}}, "'simulation_state' is missing"},
            {{{"meta_data.json",
               replace_once(meta, "\"checksum_snapshot_quality\": 0", "\"checksum_snapshot_quality\": 4")}},
             "'meta_data.json' is missing or does not read"},
            {{{"pings", std::string()}}, "'pings' is missing"},
        };
        handler_recorder quiet(error_handler_result::skip);
        for (const refusal_case& each : cases)
        {
            expect_refused(fixture, fixture.write(each.changed), each.reason);
        }
    }

    TEST(recorded_game_file, checksum_ticks_must_increase_and_frame_ticks_never_decrease)
    {
        load_check_fixture fixture(false);
        const std::string& checksums = fixture.entries["checksums"];
        // The two records in the other order.
        const std::size_t record_size = (checksums.size() - 4) / 2;
        const std::string swapped =
            checksums.substr(0, 4) + checksums.substr(4 + record_size) + checksums.substr(4, record_size);
        expect_refused(fixture, fixture.write({{"checksums", swapped}}),
                       "'checksums' record 1: its tick does not increase");

        const std::string& frames = fixture.entries["command_frames"];
        // The first frame's tick (its first four bytes after the version)
        // moved after the second's.
        std::string later_first = frames;
        const u32 late_tick = 249;
        std::memcpy(later_first.data() + 4, &late_tick, 4);
        expect_refused(fixture, fixture.write({{"command_frames", later_first}}),
                       "its execute tick is before the previous frame's");
    }

    TEST(recorded_game_file, a_scenario_setup_must_name_a_loaded_scenario_with_finite_options)
    {
        load_check_fixture fixture(true);
        const std::string& meta = fixture.entries["meta_data.json"];
        ASSERT_NE(meta.find("\"scenario_setup\""), std::string::npos);
        expect_refused(fixture,
                       fixture.write({{"meta_data.json", replace_once(meta, "\"scenario\": \"test_scenario\"",
                                                                      "\"scenario\": \"other\"")}}),
                       "the scenario 'other' is not loaded");
        const std::size_t options_at = meta.find("\"float_options\"", meta.find("\"scenario_setup\""));
        ASSERT_NE(options_at, std::string::npos);
        // A number beyond the float range: finite as text, infinite as an
        // option; the meta data's reader refuses it before the setup check.
        std::string infinite = meta;
        const std::size_t first_value = infinite.find("1.0", options_at);
        ASSERT_NE(first_value, std::string::npos);
        infinite.replace(first_value, 3, "3.5e38");
        expect_refused(fixture, fixture.write({{"meta_data.json", infinite}}),
                       "'meta_data.json' is missing or does not read");
    }

    TEST(recorded_game_file, eleven_players_are_a_size_overflow)
    {
        load_check_fixture fixture(false);
        const std::string& meta = fixture.entries["meta_data.json"];
        const std::size_t begin = meta.find("\"players\": [");
        ASSERT_NE(begin, std::string::npos);
        const std::size_t first = meta.find('{', begin);
        const std::size_t end = meta.find("\n        }", first) + 10;
        const std::string player = meta.substr(first, end - first);
        std::string players;
        for (int i = 0; i < 11; ++i)
        {
            players += (i == 0 ? "" : ",\n        ") + player;
        }
        const std::size_t array_end = meta.find("\n    ]", first);
        const std::string eleven = meta.substr(0, first) + players + meta.substr(array_end);
        const std::filesystem::path path = fixture.write({{"meta_data.json", eleven}});
        handler_recorder reports(error_handler_result::skip);
        EXPECT_FALSE(read_recorded_game_meta_data(test_world_data::get().factories(), path).has_value());
        ASSERT_FALSE(reports.alert_texts().empty());
        EXPECT_NE(reports.alert_texts().back().find("size overflow"), std::string::npos);
    }
} // namespace velk
