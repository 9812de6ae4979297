#pragma once

#include "engine/io/byte_buffer.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/commands/command_frame_queue.h"
#include "game/simulations/recorded_games/recorded_game_records.h"
#include "game/simulations/recorded_games/recording_meta_data.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class entity_definition_factories;
    class memory_stream;
    class miniz_zip_writer;
    class scenario_content;
    class serializer;
    class simulation;
    class simulation_audit_record;
    class binary_stream_writer;

    // The file extension of recorded games.
    inline constexpr std::string_view recorded_game_file_extension = ".korva_record";

    // The entry versions: command frames and the state 2, the audit record
    // 1; the recorder writes its other lists with 0, a saved replay position
    // with 2.
    inline constexpr u32 recorded_command_frames_version = 2;
    inline constexpr u32 recorded_simulation_state_version = 2;
    inline constexpr u32 recorded_audit_record_version = 1;
    inline constexpr u32 recorder_list_version = 0;
    inline constexpr u32 replay_position_list_version = 2;

    // Adds "meta_data.json": the meta data as JSON text (version 1014) with
    // the simulation serializer params installed.
    void write_recorded_game_meta_data(miniz_zip_writer& zip, entity_definition_factories& factories,
                                       recording_meta_data& meta_data);

    // The "simulation_state" entry's bytes: the version 2, then the whole
    // simulation through the binary stream writer.
    std::vector<u8> write_recorded_game_simulation_state(entity_definition_factories& factories,
                                                         simulation& simulation);

    // One binary entry being written: its version first, then the records
    // in memory as they are added, counted. Records that hold definitions
    // are written with the simulation serializer params of the simulation
    // given at construction.
    class recorded_game_entry_writer
    {
      public:
        recorded_game_entry_writer(std::string name, u32 version, entity_definition_factories* factories,
                                   simulation* simulation);
        ~recorded_game_entry_writer();

        recorded_game_entry_writer(const recorded_game_entry_writer&) = delete;
        recorded_game_entry_writer& operator=(const recorded_game_entry_writer&) = delete;

        void add(const command_frame& frame);
        void add(recorded_checksum& record);
        void add(recorded_chat_message& record);
        void add(recorded_ping& record);

        u64 get_count() const { return _count; }
        // Adds the bytes so far as the entry.
        void finish(miniz_zip_writer& zip);

      private:
        void add_record(const std::function<void(serializer&)>& serialize_record);

        std::string _name;
        std::unique_ptr<memory_stream> _stream;
        std::unique_ptr<binary_stream_writer> _writer;
        entity_definition_factories* _factories = nullptr;
        simulation* _simulation = nullptr;
        u64 _count = 0;
    };

    // Writes a recorded game to "<name>.tmp" beside the path through the
    // callback, and renames it over the path only when the archive was
    // created, every entry added and every write, flush and close
    // succeeded; otherwise the partial file is removed. True when the file
    // is now in place.
    [[nodiscard]] bool write_recorded_game_file(const std::filesystem::path& path,
                                                const std::function<void(miniz_zip_writer&)>& write_entries);

    // The meta data of a recorded game, only when the archive opens, holds
    // "meta_data.json" and its text reads without errors.
    std::optional<recording_meta_data> read_recorded_game_meta_data(entity_definition_factories& factories,
                                                                    const std::filesystem::path& path);

    // Reads the "audit_record" entry, when the archive holds one, into the
    // record. True when it was there and read without errors.
    bool read_sync_error_audit_record(const std::filesystem::path& path, simulation_audit_record& record);

    // Everything of a recorded game a replay needs, read and checked.
    struct recorded_game_contents
    {
        recording_meta_data meta_data;
        // The "simulation_state" bytes, version included; empty with a
        // scenario setup.
        std::vector<u8> simulation_state;
        command_frame_queue command_frames;
        command_frame_queue paused_command_frames;
        std::vector<recorded_checksum> checksums;
        std::vector<recorded_chat_message> chat_messages;
        std::vector<recorded_ping> pings;
    };

    // Reads a recorded game, which is a shared file, checking it whole
    // before anything uses it: the meta data reads without errors, the stop
    // tick is not before the start tick, each binary entry holds exactly its
    // count of well-formed records and nothing more, command frame ticks
    // never decrease, checksum ticks increase and none is after the stop
    // tick, the start state has the current version, and a scenario setup
    // names a scenario of the content with finite options. The first
    // failure gives false with the error naming the entry.
    [[nodiscard]] bool read_recorded_game(entity_definition_factories& factories, const scenario_content& scenarios,
                                          const std::filesystem::path& path, recorded_game_contents& contents,
                                          std::string& error);
} // namespace velk
