#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/commands/command_frame_queue.h"
#include "game/simulations/recorded_games/recorded_game_records.h"
#include "game/simulations/recorded_games/recording_meta_data.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace velk
{
    class entity_definition_factories;
    class recorded_game_checksum_tracer_factory;
    class scenario_content;
    class simulation;

    // Plays a recorded game back in the client's simulation: sets the
    // simulation to the recorded start, fills the client's two queues with
    // the recorded frames, checks the recorded checksums after every tick,
    // hands the recorded chat and pings back at their ticks, and keeps
    // snapshots of the state every interval ticks so that the client can
    // seek backwards. It can save the current position as a new, shorter
    // recording.
    class simulation_replayer
    {
      public:
        using chat_message_callback = std::function<void(const recorded_chat_message& message, u64 index)>;
        using ping_callback = std::function<void(const recorded_ping& ping, u64 index)>;

        simulation_replayer(entity_definition_factories& factories, const scenario_content& scenarios,
                            recorded_game_checksum_tracer_factory& tracer_factory);
        ~simulation_replayer();

        simulation_replayer(const simulation_replayer&) = delete;
        simulation_replayer& operator=(const simulation_replayer&) = delete;

        // The replayer must be idle; frees what is left.
        void reset();

        // Loads the recording into the freshly constructed simulation and the
        // client's empty queues. The file is checked whole first (see
        // read_recorded_game): a file that fails is alerted "Failed to read
        // recorded game : {path}\n\n{error}", leaves the simulation
        // constructed-fresh and the queues empty, and gives false; the
        // replay then stays loaded until stop, as after any load.
        bool load_recorded_game(const simulation_framework& active_framework, u32 snapshot_tick_interval,
                                simulation& simulation, command_frame_queue& command_frames,
                                command_frame_queue& paused_command_frames, const std::filesystem::path& path);

        // After every executed tick: the recorded checksum of the tick, the
        // stop-tick check, the chat and pings due, and a snapshot when due.
        void on_tick_executed(simulation& simulation, chat_message_callback chat_callback, ping_callback ping_callback);

        // The tick the client seeks to; invalid when not seeking.
        void set_seek_tick(simulation_tick tick) { _seek_tick = tick; }
        simulation_tick get_seek_tick() const { return _seek_tick; }

        // Restores the latest snapshot at or before the target into the torn
        // down simulation and queues the recorded frames after it.
        void seek(simulation& simulation, command_frame_queue& command_frames,
                  command_frame_queue& paused_command_frames, simulation_tick target_tick);

        // How many of the requested ticks the client may execute now: at
        // most a step while seeking ahead, never past the stop tick.
        u32 limit_tick_count(const simulation& simulation, u32 requested_tick_count, u32 seek_step_tick_count) const;

        // Saves the current position as a recording that starts here; true
        // when the file is in place.
        bool write_recording(simulation& simulation, const command_frame_queue& command_frames,
                             const command_frame_queue& paused_command_frames, const std::filesystem::path& path);

        // Ends the replay.
        void stop();

        bool is_replaying() const { return _is_replaying; }
        const recording_meta_data& get_recording_meta_data() const { return _recording_meta_data; }
        // The ticks of the snapshots taken, in order.
        std::vector<simulation_tick> get_snapshot_ticks() const;

      private:
        struct state_snapshot
        {
            simulation_tick tick;
            std::vector<u8> state_data;
        };

        void take_simulation_state_snapshot(simulation& simulation);
        void reset_indices_to_tick(simulation_tick tick);
        void copy_recorded_frames_after(simulation_tick tick, command_frame_queue& command_frames,
                                        command_frame_queue& paused_command_frames) const;

        entity_definition_factories& _factories;
        const scenario_content& _scenarios;
        recorded_game_checksum_tracer_factory& _tracer_factory;
        bool _is_replaying = false;
        u32 _simulation_state_snapshot_tick_interval = 0;
        simulation_tick _seek_tick;
        recording_meta_data _recording_meta_data;
        command_frame_queue _recorded_command_frames;
        command_frame_queue _recorded_paused_command_frames;
        std::vector<recorded_checksum> _checksums;
        u64 _next_checksum_index = 0;
        std::vector<recorded_chat_message> _chat_messages;
        u64 _next_chat_message_index = 0;
        std::vector<recorded_ping> _pings;
        u64 _next_ping_index = 0;
        std::vector<state_snapshot> _simulation_state_snapshots;
    };
} // namespace velk
