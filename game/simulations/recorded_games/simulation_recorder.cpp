#include "game/simulations/recorded_games/simulation_recorder.h"

#include "engine/io/memory_stream.h"
#include "engine/io/miniz_zip_writer.h"
#include "engine/io/path_text.h"
#include "engine/serialization/binary_stream_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/commands/command_frame_queue.h"
#include "game/simulations/simulation.h"

namespace velk
{
    simulation_recorder::simulation_recorder(entity_definition_factories& factories,
                                             recorded_game_checksum_tracer_factory& tracer_factory)
        : _factories(factories), _tracer_factory(tracer_factory)
    {
    }

    simulation_recorder::~simulation_recorder() = default;

    void simulation_recorder::reset()
    {
        VELK_ASSERT(!_is_recording);
        VELK_ASSERT(!_has_saved_auto_recording);
        VELK_ASSERT(_start_simulation_state == nullptr);
        VELK_ASSERT(_command_frame_writer == nullptr);
        VELK_ASSERT(_paused_command_frame_writer == nullptr);
        VELK_ASSERT(_checksum_writer == nullptr);
        VELK_ASSERT(_chat_message_writer == nullptr);
        VELK_ASSERT(_ping_writer == nullptr);
        _start_simulation_state.reset();
        _command_frame_writer.reset();
        _paused_command_frame_writer.reset();
        _checksum_writer.reset();
        _chat_message_writer.reset();
        _ping_writer.reset();
        _meta_data = {};
        _path.clear();
    }

    void simulation_recorder::start(const simulation_framework& framework, std::string game_id, const lobby& lobby,
                                    std::optional<scenario_setup>& setup, simulation& simulation,
                                    const command_frame_queue& command_frames,
                                    const command_frame_queue& paused_command_frames,
                                    player_index recorder_player_index,
                                    const periodic_simulation_checksum_params& checksum_params,
                                    simulation_checksum_quality snapshot_quality, std::filesystem::path path,
                                    u32 context_index)
    {
        if (!VELK_CHECK(!_is_recording))
        {
            return;
        }
        _path = std::move(path);
        _context_index = context_index;
        VELK_LOG("Starting game client recording. path='{}'", _path.string());

        _meta_data = {};
        _meta_data.framework = framework;
        _meta_data.game_id = std::move(game_id);
        _meta_data.lobby = lobby;
        for (const simulation_player_summary& summary : simulation.get_players().make_player_summaries())
        {
            _meta_data.players.push_back(summary);
        }
        _meta_data.start_tick = simulation.get_current_tick();
        _meta_data.recorder_player_index = recorder_player_index;
        _meta_data.periodic_checksum_params = checksum_params;
        _meta_data.checksum_snapshot_quality = snapshot_quality;

        const std::unique_ptr<checksum_trace> start_trace = _tracer_factory.make_start_trace(_meta_data.game_id);
        _meta_data.start_simulation_checksum =
            simulation.make_checksum(simulation_checksum_quality::full, start_trace.get());
        if (!setup.has_value())
        {
            _start_simulation_state =
                std::make_unique<std::vector<u8>>(write_recorded_game_simulation_state(_factories, simulation));
        }
        else
        {
            VELK_ASSERT(simulation.get_current_tick() == simulation_tick(0));
        }

        _command_frame_writer = std::make_unique<recorded_game_entry_writer>(
            "command_frames", recorded_command_frames_version, &_factories, &simulation);
        _paused_command_frame_writer = std::make_unique<recorded_game_entry_writer>(
            "paused_command_frames", recorded_command_frames_version, &_factories, &simulation);
        for (const command_frame& frame : command_frames)
        {
            _command_frame_writer->add(frame);
        }
        for (const command_frame& frame : paused_command_frames)
        {
            _paused_command_frame_writer->add(frame);
        }
        _checksum_writer =
            std::make_unique<recorded_game_entry_writer>("checksums", recorder_list_version, nullptr, nullptr);
        _chat_message_writer =
            std::make_unique<recorded_game_entry_writer>("chat_messages", recorder_list_version, nullptr, nullptr);
        _ping_writer = std::make_unique<recorded_game_entry_writer>("pings", recorder_list_version, nullptr, nullptr);

        _is_recording = true;
        if (setup.has_value())
        {
            _meta_data.scenario_setup = std::move(setup);
            setup.reset();
        }
    }

    void simulation_recorder::add_command_frame(const command_frame& frame)
    {
        if (VELK_CHECK(_is_recording))
        {
            _command_frame_writer->add(frame);
        }
    }

    void simulation_recorder::add_paused_command_frame(const command_frame& frame)
    {
        if (VELK_CHECK(_is_recording))
        {
            _paused_command_frame_writer->add(frame);
        }
    }

    void simulation_recorder::add_chat_message(const simulation& simulation, player_index sender,
                                               const player_communication_destination& destination, std::string message)
    {
        if (VELK_CHECK(_is_recording))
        {
            recorded_chat_message record{simulation.get_current_tick(), sender, destination, std::move(message)};
            _chat_message_writer->add(record);
        }
    }

    void simulation_recorder::add_ping(const simulation& simulation, player_index sender,
                                       const player_communication_destination& destination, unit_ping_type type,
                                       entity_id unit_id)
    {
        if (VELK_CHECK(_is_recording))
        {
            recorded_ping record{simulation.get_current_tick(), sender, destination, type, unit_id};
            _ping_writer->add(record);
        }
    }

    void simulation_recorder::record_checksum(simulation& simulation)
    {
        if (!_is_recording)
        {
            return;
        }
        const periodic_simulation_checksum_params& params = _meta_data.periodic_checksum_params;
        const simulation_tick tick = simulation.get_current_tick();
        if (!params.is_checksum_tick(simulation_tick(0), tick))
        {
            return;
        }
        const std::unique_ptr<checksum_trace> trace = _tracer_factory.make_tick_trace(tick);
        recorded_checksum record;
        record.tick = tick;
        record.checksum = simulation.make_checksum(params.quality, trace.get());
        record.snapshot = simulation.make_unit_physics_checksums(_meta_data.checksum_snapshot_quality);
        _checksum_writer->add(record);
    }

    void simulation_recorder::write(miniz_zip_writer& zip, simulation& simulation)
    {
        if (!VELK_CHECK(_is_recording))
        {
            return;
        }
        recording_meta_data meta_data = _meta_data;
        meta_data.stop_tick = simulation.get_current_tick();
        VELK_ASSERT(meta_data.stop_tick.value() >= meta_data.start_tick.value());
        const std::unique_ptr<checksum_trace> stop_trace = _tracer_factory.make_stop_trace(meta_data.game_id);
        meta_data.stop_simulation_checksum =
            simulation.make_checksum(simulation_checksum_quality::full, stop_trace.get());
        meta_data.command_count = _command_frame_writer->get_count();
        meta_data.paused_command_count = _paused_command_frame_writer->get_count();
        meta_data.checksum_count = _checksum_writer->get_count();
        meta_data.chat_message_count = _chat_message_writer->get_count();
        meta_data.ping_count = _ping_writer->get_count();

        write_recorded_game_meta_data(zip, _factories, meta_data);
        _command_frame_writer->finish(zip);
        _paused_command_frame_writer->finish(zip);
        _checksum_writer->finish(zip);
        _chat_message_writer->finish(zip);
        _ping_writer->finish(zip);
        if (_start_simulation_state != nullptr)
        {
            zip.add_file("simulation_state", *_start_simulation_state);
        }
        simulation_audit_record& audit_record = simulation.get_audit_record();
        if (!audit_record.get_frames().empty() && audit_record.get_sync_error_tick().has_value())
        {
            memory_stream stream(1024);
            {
                binary_stream_writer writer(stream, "simulation_audit_record", recorded_audit_record_version);
                serializer s(writer);
                serialize(s, audit_record);
            }
            const byte_vector* bytes = stream.get_write_buffer();
            zip.add_file("audit_record", std::span<const u8>(bytes->data(), static_cast<std::size_t>(bytes->size())));
        }
    }

    std::optional<std::pair<std::filesystem::path, u32>> simulation_recorder::stop(simulation& simulation)
    {
        if (!_is_recording)
        {
            return std::nullopt;
        }
        VELK_LOG("Stopping game client recording.");
        const std::filesystem::path path = _path;
        const u32 context_index = _context_index;
        const bool is_written =
            write_recorded_game_file(path, [this, &simulation](miniz_zip_writer& zip) { write(zip, simulation); });

        _is_recording = false;
        _has_saved_auto_recording = false;
        _path.clear();
        _context_index = 0;
        _meta_data = {};
        _command_frame_writer.reset();
        _paused_command_frame_writer.reset();
        _checksum_writer.reset();
        _chat_message_writer.reset();
        _ping_writer.reset();
        _start_simulation_state.reset();
        if (!is_written)
        {
            return std::nullopt;
        }
        return std::make_pair(path, context_index);
    }

    bool simulation_recorder::auto_save(simulation& simulation)
    {
        if (!_is_recording || _has_saved_auto_recording)
        {
            return false;
        }
        _has_saved_auto_recording = true;
        // The name after the last "\\" or "/", in the same folder.
        const std::string path_text = _path.string();
        const std::string_view name = get_last_path_part(path_text);
        const std::string folder_text = path_text.substr(0, path_text.size() - name.size());
        const std::filesystem::path auto_path = folder_text + "auto_" + std::string(name);
        VELK_LOG("Auto Save Recording to '{}'", auto_path.string());
        return write_recorded_game_file(auto_path,
                                        [this, &simulation](miniz_zip_writer& zip) { write(zip, simulation); });
    }
} // namespace velk
