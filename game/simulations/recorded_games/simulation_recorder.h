#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/recorded_games/recorded_game_file.h"
#include "game/simulations/recorded_games/recording_meta_data.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk
{
    class checksum_trace;
    class command_frame_queue;
    class entity_definition_factories;
    class miniz_zip_writer;
    class simulation;
    struct command_frame;

    // Makes the optional checksum traces of a recording or a replay; none
    // gives no trace.
    class recorded_game_checksum_tracer_factory
    {
      public:
        virtual ~recorded_game_checksum_tracer_factory() = default;
        // The trace of the check at the start, at the stop, and at one
        // periodic tick. The game id comes from a shared file: a factory
        // that names files by it makes them through
        // simulation_checksum_tracer::make_file_path.
        virtual std::unique_ptr<checksum_trace> make_start_trace(std::string_view game_id) = 0;
        virtual std::unique_ptr<checksum_trace> make_stop_trace(std::string_view game_id) = 0;
        virtual std::unique_ptr<checksum_trace> make_tick_trace(simulation_tick tick) = 0;
    };

    // Records the game a client runs: every command frame it queues, every
    // paused frame it executes, chat and pings, and a checksum at every
    // periodic checksum tick; stop (and once, an auto save) writes them with
    // the start state and the meta data as a recorded game. Recording never
    // changes the simulation.
    class simulation_recorder
    {
      public:
        simulation_recorder(entity_definition_factories& factories,
                            recorded_game_checksum_tracer_factory& tracer_factory);
        ~simulation_recorder();

        simulation_recorder(const simulation_recorder&) = delete;
        simulation_recorder& operator=(const simulation_recorder&) = delete;

        // The recorder must be idle and empty.
        void reset();

        // Starts recording the simulation at its current tick. With a
        // scenario setup the tick must be 0 and no start state is kept; the
        // setup moves into the meta data. Frames already waiting in the
        // client's two queues are recorded first.
        void start(const simulation_framework& framework, std::string game_id, const lobby& lobby,
                   std::optional<scenario_setup>& setup, simulation& simulation,
                   const command_frame_queue& command_frames, const command_frame_queue& paused_command_frames,
                   player_index recorder_player_index, const periodic_simulation_checksum_params& checksum_params,
                   simulation_checksum_quality snapshot_quality, std::filesystem::path path, u32 context_index);

        bool is_recording() const { return _is_recording; }
        bool has_saved_auto_recording() const { return _has_saved_auto_recording; }

        void add_command_frame(const command_frame& frame);
        void add_paused_command_frame(const command_frame& frame);
        // The tick is the simulation's current one.
        void add_chat_message(const simulation& simulation, player_index sender,
                              const player_communication_destination& destination, std::string message);
        void add_ping(const simulation& simulation, player_index sender,
                      const player_communication_destination& destination, unit_ping_type type, entity_id unit_id);

        // After every executed tick: the checksum of a periodic tick.
        void record_checksum(simulation& simulation);

        // Writes the recording and ends it: the path and the context index
        // when the file is now in place; nothing when not recording or when
        // the write failed (the partial file is removed). The recording ends
        // either way.
        std::optional<std::pair<std::filesystem::path, u32>> stop(simulation& simulation);

        // Once per recording, writes the same data as "auto_<name>" beside
        // the path; the recording goes on. False when nothing was written.
        bool auto_save(simulation& simulation);

        // Adds every entry of the recording to the archive; the writers keep
        // their records.
        void write(miniz_zip_writer& zip, simulation& simulation);

      private:
        entity_definition_factories& _factories;
        recorded_game_checksum_tracer_factory& _tracer_factory;
        bool _is_recording = false;
        bool _has_saved_auto_recording = false;
        std::filesystem::path _path;
        u32 _context_index = 0;
        recording_meta_data _meta_data;
        std::unique_ptr<std::vector<u8>> _start_simulation_state;
        std::unique_ptr<recorded_game_entry_writer> _command_frame_writer;
        std::unique_ptr<recorded_game_entry_writer> _paused_command_frame_writer;
        std::unique_ptr<recorded_game_entry_writer> _checksum_writer;
        std::unique_ptr<recorded_game_entry_writer> _chat_message_writer;
        std::unique_ptr<recorded_game_entry_writer> _ping_writer;
    };
} // namespace velk
