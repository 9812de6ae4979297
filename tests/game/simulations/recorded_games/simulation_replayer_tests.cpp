#include "game/simulations/recorded_games/recorded_game_file.h"
#include "game/simulations/scenarios/scenario.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/simulations/recorded_games/recorded_game_test_support.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        using velk::testing::make_test_player_slots;
        using velk::testing::make_test_scenario;
        using velk::testing::no_trace_factory;
        using velk::testing::run_recorded_ticks;
        using velk::testing::run_replayed_ticks;
        using velk::testing::run_tick_with_frames;
        using velk::testing::temp_folder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;
        using velk::testing::test_world_options;

        // A recording of the test scenario from start_tick to stop_tick with
        // a checksum every 100 ticks and a chat message at chat_tick, and a
        // replayer to play it in a fresh world.
        struct replay_fixture
        {
            temp_folder folder;
            std::filesystem::path path = folder / "game.korva_record";
            scenario test_scenario = make_test_scenario();
            scenario_content scenarios;
            no_trace_factory traces;
            std::vector<simulation_checksum> recorded_checksums;

            replay_fixture(u32 start_tick, u32 stop_tick, u32 chat_tick)
            {
                scenarios.add(test_scenario);
                test_world world(test_world_options::not_set_up());
                world.sim.load_scenario_details(test_scenario, 5, make_test_player_slots(2), simulation_options{}, {});
                simulation_recorder recorder(test_world_data::get().factories(), traces);
                command_frame_queue frames;
                command_frame_queue paused_frames;
                run_recorded_ticks(world, recorder, frames, start_tick);
                std::optional<scenario_setup> no_setup;
                recorder.start(simulation_framework{}, "game-3", lobby{}, no_setup, world.sim, frames, paused_frames,
                               player_index(0), {100, simulation_checksum_quality::full},
                               simulation_checksum_quality::none, path, 0);
                while (world.sim.get_current_tick().value() < stop_tick)
                {
                    run_recorded_ticks(world, recorder, frames, 1);
                    recorded_checksums.push_back(world.sim.make_checksum(simulation_checksum_quality::full, nullptr));
                    if (world.sim.get_current_tick().value() == chat_tick)
                    {
                        recorder.add_chat_message(world.sim, player_index(1), {}, "gg");
                    }
                }
                EXPECT_TRUE(recorder.stop(world.sim).has_value());
            }

            // The full checksum the recording had at the tick.
            const simulation_checksum& checksum_at(u32 start_tick, u32 tick) const
            {
                return recorded_checksums[tick - start_tick - 1];
            }
        };

        // A world replaying the fixture's recording.
        struct replaying_world
        {
            test_world world{test_world_options::not_set_up()};
            simulation_replayer replayer;
            command_frame_queue frames;
            command_frame_queue paused_frames;
            std::vector<std::string> chats;

            replaying_world(replay_fixture& recording, u32 snapshot_interval, const std::filesystem::path& path = {})
                : replayer(test_world_data::get().factories(), recording.scenarios, recording.traces)
            {
                EXPECT_TRUE(replayer.load_recorded_game(simulation_framework{}, snapshot_interval, world.sim, frames,
                                                        paused_frames, path.empty() ? recording.path : path));
            }

            ~replaying_world()
            {
                replayer.stop();
                replayer.reset();
            }

            void run_ticks(u32 count)
            {
                for (u32 i = 0; i < count; ++i)
                {
                    run_tick_with_frames(world, frames);
                    replayer.on_tick_executed(
                        world.sim,
                        [this](const recorded_chat_message& message, u64) { chats.push_back(message.message); }, {});
                }
            }

            // Tears the simulation down, restores the snapshot and runs to the
            // target in steps of 50; answers the ticks run.
            u32 seek(u32 target)
            {
                world.sim.teardown();
                frames = {};
                paused_frames = {};
                replayer.set_seek_tick(simulation_tick(target));
                replayer.seek(world.sim, frames, paused_frames, simulation_tick(target));
                u32 ran = 0;
                for (u32 allowed = replayer.limit_tick_count(world.sim, 1000, 50);
                     world.sim.get_current_tick().value() < target;
                     allowed = replayer.limit_tick_count(world.sim, 1000, 50))
                {
                    EXPECT_LE(allowed, 50u);
                    run_ticks(allowed);
                    ran += allowed;
                }
                replayer.set_seek_tick(simulation_tick());
                return ran;
            }
        };
    } // namespace

    TEST(simulation_replayer, seeks_from_the_latest_snapshot_before_the_target)
    {
        replay_fixture recording(1000, 2300, 1800);
        replaying_world replay(recording, 600);
        replay.run_ticks(1300);
        EXPECT_EQ(replay.replayer.get_snapshot_ticks(),
                  (std::vector<simulation_tick>{simulation_tick(1000), simulation_tick(1600), simulation_tick(2200)}));
        EXPECT_EQ(replay.chats, (std::vector<std::string>{"gg"}));
        EXPECT_EQ(replay.replayer.limit_tick_count(replay.world.sim, 100, 50), 0u);

        // To 2000: from 1600, 400 ticks, the chat of 1800 comes again.
        EXPECT_EQ(replay.seek(2000), 400u);
        EXPECT_EQ(replay.world.sim.make_checksum(simulation_checksum_quality::full, nullptr),
                  recording.checksum_at(1000, 2000));
        EXPECT_EQ(replay.chats, (std::vector<std::string>{"gg", "gg"}));
        // Back to the end.
        replay.run_ticks(300);
        EXPECT_EQ(replay.world.sim.make_checksum(simulation_checksum_quality::full, nullptr),
                  recording.checksum_at(1000, 2300));
    }

    TEST(simulation_replayer, with_interval_0_every_seek_restarts_from_the_start)
    {
        replay_fixture recording(100, 400, 150);
        replaying_world replay(recording, 0);
        replay.run_ticks(250);
        EXPECT_EQ(replay.replayer.get_snapshot_ticks(), (std::vector<simulation_tick>{simulation_tick(100)}));
        EXPECT_EQ(replay.seek(330), 230u);
        EXPECT_EQ(replay.world.sim.make_checksum(simulation_checksum_quality::full, nullptr),
                  recording.checksum_at(100, 330));
    }

    TEST(simulation_replayer, limits_ticks_to_the_seek_step_and_the_stop_tick)
    {
        replay_fixture recording(0, 1200, 5);
        replaying_world replay(recording, 0);
        EXPECT_EQ(replay.replayer.limit_tick_count(replay.world.sim, 7, 50), 7u);
        replay.replayer.set_seek_tick(simulation_tick(1000));
        EXPECT_EQ(replay.replayer.limit_tick_count(replay.world.sim, 7, 50), 50u);
        replay.replayer.set_seek_tick(simulation_tick());
        replay.run_ticks(1190);
        EXPECT_EQ(replay.replayer.limit_tick_count(replay.world.sim, 100, 50), 10u);
        replay.run_ticks(10);
        EXPECT_EQ(replay.replayer.limit_tick_count(replay.world.sim, 100, 50), 0u);
    }

    TEST(simulation_replayer, a_saved_position_starts_at_its_tick_without_the_setup_and_skips_earlier_checksums)
    {
        replay_fixture recording(0, 500, 350);
        const std::filesystem::path saved = recording.folder / "saved.korva_record";
        {
            replaying_world replay(recording, 0);
            // Saved at a checksum tick: the load must not compare it again.
            replay.run_ticks(300);
            EXPECT_TRUE(replay.replayer.write_recording(replay.world.sim, replay.frames, replay.paused_frames, saved));
        }
        const std::optional<recording_meta_data> meta =
            read_recorded_game_meta_data(test_world_data::get().factories(), saved);
        ASSERT_TRUE(meta.has_value());
        EXPECT_FALSE(meta->scenario_setup.has_value());
        EXPECT_EQ(meta->start_tick, simulation_tick(300));
        EXPECT_EQ(meta->stop_tick, simulation_tick(500));
        EXPECT_EQ(meta->checksum_count, 5u);

        replaying_world replay(recording, 0, saved);
        EXPECT_EQ(replay.world.sim.get_current_tick(), simulation_tick(300));
        replay.run_ticks(200);
        EXPECT_EQ(replay.world.sim.make_checksum(simulation_checksum_quality::full, nullptr),
                  recording.checksum_at(0, 500));
        EXPECT_EQ(replay.chats, (std::vector<std::string>{"gg"}));
    }
} // namespace velk
