#include "engine/io/miniz_zip_reader.h"
#include "game/simulations/recorded_games/recorded_game_file.h"
#include "game/simulations/scenarios/scenario.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/command_output.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/simulations/recorded_games/recorded_game_test_support.h"
#include "tests/game/test_world/determinism_harness.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstring>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::make_test_player_slots;
        using velk::testing::make_test_scenario;
        using velk::testing::no_trace_factory;
        using velk::testing::run_command;
        using velk::testing::run_recorded_ticks;
        using velk::testing::run_replayed_ticks;
        using velk::testing::run_tick_with_frames;
        using velk::testing::temp_folder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;
        using velk::testing::test_world_options;

        // A game recorded from the scenario: at tick 0 with its setup, or
        // after start_tick ticks from the stored state; frames, chat and a
        // ping on the way; a checksum every 100 ticks.
        struct recorded_game_fixture
        {
            temp_folder folder;
            std::filesystem::path path = folder / "game.korva_record";
            scenario test_scenario = make_test_scenario("setup_player");
            scenario_content scenarios;
            no_trace_factory traces;
            simulation_framework framework;
            simulation_checksum stop_checksum;

            recorded_game_fixture() { scenarios.add(test_scenario); }

            std::optional<scenario_setup> make_setup() const
            {
                scenario_setup setup;
                setup.scenario = test_scenario.get_id();
                setup.player_slots = make_test_player_slots(2);
                setup.random_seed = named_integral<u64>(11);
                return setup;
            }

            void record(u32 start_tick, u32 tick_count,
                        periodic_simulation_checksum_params params = {100, simulation_checksum_quality::full})
            {
                test_world world(test_world_options::not_set_up());
                std::optional<scenario_setup> setup = make_setup();
                world.sim.load_scenario_details(test_scenario, setup->random_seed.raw_value(), setup->player_slots,
                                                setup->simulation_options, {});
                simulation_recorder recorder(test_world_data::get().factories(), traces);
                command_frame_queue frames;
                command_frame_queue paused_frames;
                run_recorded_ticks(world, recorder, frames, start_tick);
                if (start_tick != 0)
                {
                    setup.reset();
                }
                recorder.start(framework, "game-1", lobby{}, setup, world.sim, frames, paused_frames, player_index(0),
                               params, simulation_checksum_quality::full, path, 1);
                EXPECT_FALSE(setup.has_value());
                for (u32 i = 0; i < tick_count; ++i)
                {
                    run_recorded_ticks(world, recorder, frames, 1);
                    if (i == 40)
                    {
                        recorder.add_chat_message(world.sim, player_index(1), {}, "hello");
                        recorder.add_ping(world.sim, player_index(0), {}, unit_ping_type::attack, entity_id(3));
                    }
                }
                stop_checksum = world.sim.make_checksum(simulation_checksum_quality::full, nullptr);
                const auto stopped = recorder.stop(world.sim);
                ASSERT_TRUE(stopped.has_value());
                EXPECT_EQ(stopped->first, path);
                EXPECT_EQ(stopped->second, 1u);
                EXPECT_FALSE(recorder.is_recording());
                recorder.reset();
            }

            std::string list_entries() const
            {
                return run_command(fmt::format("python3 -c 'import sys, zipfile\n"
                                               "z = zipfile.ZipFile(sys.argv[1])\n"
                                               "for i in z.infolist(): print(i.filename, i.file_size)' '{}'",
                                               path.string()))
                    .output;
            }

            std::string read_entry(std::string_view name) const
            {
                return run_command(fmt::format("unzip -p '{}' '{}'", path.string(), name)).output;
            }
        };

        u32 version_of(const std::string& bytes)
        {
            u32 version = 0xFFFFFFFF;
            if (bytes.size() >= 4)
            {
                std::memcpy(&version, bytes.data(), 4);
            }
            return version;
        }
    } // namespace

    TEST(simulation_replayer, a_game_recorded_from_its_scenario_setup_replays_to_the_same_bits)
    {
        recorded_game_fixture game;
        game.record(0, 300);

        // No start state: the replay builds the game from the setup.
        const std::string entries = game.list_entries();
        EXPECT_EQ(entries.find("simulation_state"), std::string::npos) << entries;

        test_world world(test_world_options::not_set_up());
        simulation_replayer replayer(test_world_data::get().factories(), game.scenarios, game.traces);
        command_frame_queue frames;
        command_frame_queue paused_frames;
        ASSERT_TRUE(replayer.load_recorded_game(game.framework, 100, world.sim, frames, paused_frames, game.path));
        EXPECT_FALSE(frames.empty());
        std::vector<std::string> chats;
        u32 pings = 0;
        run_replayed_ticks(
            world, replayer, frames, 50,
            [&chats](const recorded_chat_message& message, u64 index) {
                chats.push_back(fmt::format("{}@{}#{}", message.message, message.tick.value(), index));
            },
            [&pings](const recorded_ping& ping, u64) { pings += ping.ping_type == unit_ping_type::attack ? 1 : 0; });

        EXPECT_EQ(world.sim.get_current_tick(), simulation_tick(300));
        EXPECT_EQ(world.sim.make_checksum(simulation_checksum_quality::full, nullptr), game.stop_checksum);
        EXPECT_EQ(chats, (std::vector<std::string>{"hello@41#0"}));
        EXPECT_EQ(pings, 1u);
        // Snapshots every 100 ticks from the start.
        EXPECT_EQ(replayer.get_snapshot_ticks(),
                  (std::vector<simulation_tick>{simulation_tick(0), simulation_tick(100), simulation_tick(200),
                                                simulation_tick(300)}));
        replayer.stop();
        replayer.reset();
    }

    TEST(simulation_replayer, a_game_recorded_mid_game_replays_to_the_same_bits)
    {
        recorded_game_fixture game;
        game.record(150, 200);
        EXPECT_NE(game.list_entries().find("simulation_state"), std::string::npos);

        test_world world(test_world_options::not_set_up());
        simulation_replayer replayer(test_world_data::get().factories(), game.scenarios, game.traces);
        command_frame_queue frames;
        command_frame_queue paused_frames;
        ASSERT_TRUE(replayer.load_recorded_game(game.framework, 0, world.sim, frames, paused_frames, game.path));
        EXPECT_EQ(world.sim.get_current_tick(), simulation_tick(150));
        EXPECT_EQ(replayer.get_recording_meta_data().scenario_setup.has_value(), false);
        run_replayed_ticks(world, replayer, frames, 1000);
        EXPECT_EQ(world.sim.get_current_tick(), simulation_tick(350));
        EXPECT_EQ(world.sim.make_checksum(simulation_checksum_quality::full, nullptr), game.stop_checksum);
        EXPECT_EQ(replayer.limit_tick_count(world.sim, 10, 10), 0u);
        replayer.stop();
    }

    TEST(recorded_game_file, entries_versions_and_meta_data_are_as_written)
    {
        recorded_game_fixture game;
        game.record(150, 100);

        const std::string entries = game.list_entries();
        std::vector<std::string> names;
        for (std::size_t at = 0; at < entries.size();)
        {
            const std::size_t end = entries.find('\n', at);
            const std::string line = entries.substr(at, end - at);
            names.push_back(line.substr(0, line.find(' ')));
            at = end + 1;
        }
        EXPECT_EQ(names, (std::vector<std::string>{"meta_data.json", "command_frames", "paused_command_frames",
                                                   "checksums", "chat_messages", "pings", "simulation_state"}));
        EXPECT_EQ(version_of(game.read_entry("command_frames")), 2u);
        EXPECT_EQ(version_of(game.read_entry("paused_command_frames")), 2u);
        EXPECT_EQ(version_of(game.read_entry("simulation_state")), 2u);
        EXPECT_EQ(version_of(game.read_entry("checksums")), 0u);
        EXPECT_EQ(version_of(game.read_entry("chat_messages")), 0u);
        EXPECT_EQ(version_of(game.read_entry("pings")), 0u);
        EXPECT_EQ(game.read_entry("paused_command_frames").size(), 4u);
        EXPECT_EQ(run_command(fmt::format("unzip -tqq '{}'", game.path.string())).exit_code, 0);

        const std::string meta = game.read_entry("meta_data.json");
        EXPECT_EQ(meta.rfind("{\n    \"version\": 1014,\n    \"framework\": {", 0), 0u) << meta;
        std::size_t last = 0;
        for (const char* key :
             {"\"framework\"", "\"game_id\"", "\"lobby\"", "\"players\"", "\"periodic_checksum_params\"",
              "\"checksum_snapshot_quality\"", "\"start_simulation_checksum\"", "\"stop_simulation_checksum\"",
              "\"start_tick\"", "\"stop_tick\"", "\"command_count\"", "\"paused_command_count\"", "\"checksum_count\"",
              "\"chat_message_count\"", "\"ping_count\""})
        {
            const std::size_t at = meta.find(key);
            ASSERT_NE(at, std::string::npos) << key;
            EXPECT_GT(at, last) << key;
            last = at;
        }
        // The recorder's own player is index 0, not the default.
        EXPECT_NE(meta.find("\"recorder_player_index\": 0"), std::string::npos);

        const std::optional<recording_meta_data> read =
            read_recorded_game_meta_data(test_world_data::get().factories(), game.path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->start_tick, simulation_tick(150));
        EXPECT_EQ(read->stop_tick, simulation_tick(250));
        EXPECT_EQ(read->checksum_count, 1u);
        EXPECT_EQ(read->chat_message_count, 1u);
        EXPECT_EQ(read->players.size(), 2u);
        EXPECT_FLOAT_EQ(read->get_duration_seconds(), 1.f);
        EXPECT_EQ(read->to_summary_text(), "---\n"
                                           "simulation_version   = none\n"
                                           "entity_defs_checksum = 0\n"
                                           "game_uniforms_checksum = 0\n"
                                           "simulation_mods      = []\n"
                                           "---\n"
                                           "start_tick           = 150\n"
                                           "stop_tick            = 250\n"
                                           "command_count        = 8\n"
                                           "checksum_count       = 1\n");
    }
} // namespace velk
