// A recorded game is a shared file: the bytes are the archive, read and
// checked whole, then loaded by the replayer into a fresh world over the test
// data (with the test scenario) and replayed for a few ticks. A refused file
// is alerted by design, as are the checks a replay reports (mismatches, a
// divergent framework); any other alert or assertion is a finding.
#include "game/simulations/recorded_games/simulation_replayer.h"
#include "game/simulations/scenarios/scenario.h"
#include "tests/fuzz/support/fuzz_handlers.h"
#include "tests/game/simulations/recorded_games/recorded_game_test_support.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const velk::fuzzing::expected_alerts expected{"Failed to read recorded game : ",
                                                  "json read errors in ",
                                                  "mz_zip_reader_",
                                                  "Recorded game is being loaded with a divergent frameworks.",
                                                  "Simulation checksum does not match after ",
                                                  "checksum snapshot does not match @ "};
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("velk_recorded_game_fuzz_" + std::to_string(::getpid()));
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        velk::scenario test_scenario = velk::testing::make_test_scenario("setup_player");
        velk::scenario_content scenarios;
        scenarios.add(test_scenario);
        velk::testing::no_trace_factory traces;
        velk::testing::test_world world(velk::testing::test_world_options::not_set_up());
        velk::simulation_replayer replayer(velk::testing::test_world_data::get().factories(), scenarios, traces);
        velk::command_frame_queue frames;
        velk::command_frame_queue paused_frames;
        if (replayer.load_recorded_game(velk::simulation_framework{}, 10, world.sim, frames, paused_frames, path))
        {
            for (velk::u32 i = 0; i < 20 && replayer.limit_tick_count(world.sim, 1, 1) > 0; ++i)
            {
                velk::testing::run_tick_with_frames(world, frames);
                replayer.on_tick_executed(world.sim, {}, {});
            }
        }
        replayer.stop();
    }
    std::error_code error;
    std::filesystem::remove(path, error);
    return 0;
}
