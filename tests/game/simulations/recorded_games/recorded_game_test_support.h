#pragma once

#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/commands/command_frame_queue.h"
#include "game/simulations/recorded_games/simulation_recorder.h"
#include "game/simulations/recorded_games/simulation_replayer.h"
#include "tests/game/test_world/test_scenario.h"
#include "tests/game/test_world/test_world.h"

#include <memory>

namespace velk::testing
{
    // Makes no trace.
    class no_trace_factory final : public recorded_game_checksum_tracer_factory
    {
      public:
        std::unique_ptr<checksum_trace> make_start_trace(std::string_view) override { return nullptr; }
        std::unique_ptr<checksum_trace> make_stop_trace(std::string_view) override { return nullptr; }
        std::unique_ptr<checksum_trace> make_tick_trace(simulation_tick) override { return nullptr; }
    };

    // Runs count ticks of the recorded game: the players' frames queued and
    // recorded before each tick, the tick, the periodic checksum after it.
    inline void run_recorded_ticks(test_world& world, simulation_recorder& recorder, command_frame_queue& frames,
                                   u32 count)
    {
        for (u32 i = 0; i < count; ++i)
        {
            for (command_frame& frame : make_test_command_frames(world))
            {
                if (recorder.is_recording())
                {
                    recorder.add_command_frame(frame);
                }
                frames.push(std::move(frame));
            }
            run_tick_with_frames(world, frames);
            recorder.record_checksum(world.sim);
        }
    }

    // Replays tick by tick while the replayer allows, as the client's pump
    // does: step ticks at a time.
    inline void run_replayed_ticks(test_world& world, simulation_replayer& replayer, command_frame_queue& frames,
                                   u32 step, simulation_replayer::chat_message_callback chat = {},
                                   simulation_replayer::ping_callback ping = {})
    {
        for (u32 allowed = replayer.limit_tick_count(world.sim, step, step); allowed > 0;
             allowed = replayer.limit_tick_count(world.sim, step, step))
        {
            for (u32 i = 0; i < allowed; ++i)
            {
                run_tick_with_frames(world, frames);
                replayer.on_tick_executed(world.sim, chat, ping);
            }
        }
    }
} // namespace velk::testing
