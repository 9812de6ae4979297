// Replay speed: the same recorded frames run with the replayer's per-tick
// checks and snapshots (interval 100) and run plainly. Seeking: a seek one
// interval past a snapshot against the same seek with interval 0 (replayed
// from the recording's start).

#include "game/simulations/scenarios/scenario.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/simulations/recorded_games/recorded_game_test_support.h"

#include <benchmark/benchmark.h>

namespace
{
    constexpr velk::u32 replay_benchmark_tick_count = 400;

    // One recording of the test scenario, made once per process.
    struct replay_benchmark_recording
    {
        velk::testing::temp_folder folder;
        std::filesystem::path path = folder / "bench.korva_record";
        velk::scenario test_scenario = velk::testing::make_test_scenario();
        velk::scenario_content scenarios;
        velk::testing::no_trace_factory traces;

        replay_benchmark_recording()
        {
            scenarios.add(test_scenario);
            velk::testing::test_world world(velk::testing::test_world_options::not_set_up());
            world.sim.load_scenario_details(test_scenario, 9, velk::testing::make_test_player_slots(2),
                                            velk::simulation_options{}, {});
            velk::simulation_recorder recorder(velk::testing::test_world_data::get().factories(), traces);
            velk::command_frame_queue frames;
            velk::command_frame_queue paused_frames;
            std::optional<velk::scenario_setup> no_setup;
            recorder.start(velk::simulation_framework{}, "bench", velk::lobby{}, no_setup, world.sim, frames,
                           paused_frames, velk::player_index(0), {100, velk::simulation_checksum_quality::full},
                           velk::simulation_checksum_quality::full, path, 0);
            velk::testing::run_recorded_ticks(world, recorder, frames, replay_benchmark_tick_count);
            (void)recorder.stop(world.sim);
        }

        static replay_benchmark_recording& get()
        {
            static replay_benchmark_recording recording;
            return recording;
        }
    };

    void replay_with_replayer(benchmark::State& state)
    {
        replay_benchmark_recording& recording = replay_benchmark_recording::get();
        for (auto _ : state)
        {
            velk::testing::test_world world(velk::testing::test_world_options::not_set_up());
            velk::simulation_replayer replayer(velk::testing::test_world_data::get().factories(), recording.scenarios,
                                               recording.traces);
            velk::command_frame_queue frames;
            velk::command_frame_queue paused_frames;
            (void)replayer.load_recorded_game(velk::simulation_framework{}, 100, world.sim, frames, paused_frames,
                                              recording.path);
            velk::testing::run_replayed_ticks(world, replayer, frames, 50);
            replayer.stop();
        }
    }
    BENCHMARK(replay_with_replayer)->Unit(benchmark::kMillisecond);

    void replay_without_replayer(benchmark::State& state)
    {
        replay_benchmark_recording& recording = replay_benchmark_recording::get();
        for (auto _ : state)
        {
            velk::testing::test_world world(velk::testing::test_world_options::not_set_up());
            velk::recorded_game_contents contents;
            std::string error;
            (void)velk::read_recorded_game(velk::testing::test_world_data::get().factories(), recording.scenarios,
                                           recording.path, contents, error);
            world.sim.load_scenario_details(recording.test_scenario, 9, velk::testing::make_test_player_slots(2),
                                            velk::simulation_options{}, {});
            for (velk::u32 i = 0; i < replay_benchmark_tick_count; ++i)
            {
                velk::testing::run_tick_with_frames(world, contents.command_frames);
            }
        }
    }
    BENCHMARK(replay_without_replayer)->Unit(benchmark::kMillisecond);

    // Replays to tick 300, then seeks to 299: one interval (less a tick) past the snapshot of 200.
    void seek_back(benchmark::State& state, velk::u32 interval)
    {
        replay_benchmark_recording& recording = replay_benchmark_recording::get();
        velk::testing::test_world world(velk::testing::test_world_options::not_set_up());
        velk::simulation_replayer replayer(velk::testing::test_world_data::get().factories(), recording.scenarios,
                                           recording.traces);
        velk::command_frame_queue frames;
        velk::command_frame_queue paused_frames;
        (void)replayer.load_recorded_game(velk::simulation_framework{}, interval, world.sim, frames, paused_frames,
                                          recording.path);
        for (velk::u32 i = 0; i < 300; ++i)
        {
            velk::testing::run_tick_with_frames(world, frames);
            replayer.on_tick_executed(world.sim, {}, {});
        }
        for (auto _ : state)
        {
            world.sim.teardown();
            frames = {};
            paused_frames = {};
            replayer.seek(world.sim, frames, paused_frames, velk::simulation_tick(299));
            while (world.sim.get_current_tick().value() < 299)
            {
                velk::testing::run_tick_with_frames(world, frames);
                replayer.on_tick_executed(world.sim, {}, {});
            }
        }
        replayer.stop();
    }

    void seek_one_interval_past_a_snapshot(benchmark::State& state)
    {
        seek_back(state, 100);
    }
    BENCHMARK(seek_one_interval_past_a_snapshot)->Unit(benchmark::kMillisecond);

    void seek_with_interval_0(benchmark::State& state)
    {
        seek_back(state, 0);
    }
    BENCHMARK(seek_with_interval_0)->Unit(benchmark::kMillisecond);
} // namespace
