#include "game/simulations/recorded_games/recorded_game_file.h"

#include "engine/io/memory_stream.h"
#include "engine/io/miniz_zip_reader.h"
#include "engine/io/miniz_zip_writer.h"
#include "engine/serialization/binary_stream_reader.h"
#include "engine/serialization/binary_stream_writer.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/writers/json_writer.h"
#include "engine/utility/assert.h"
#include "game/simulations/audit/simulation_audit_record.h"
#include "game/simulations/scenarios/scenario.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/serialization/simulation_state_data.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <system_error>

namespace velk
{
    namespace
    {
        constexpr u32 recorded_game_meta_data_version = 1014;

        std::span<const u8> recorded_game_stream_bytes(const memory_stream& stream)
        {
            const byte_vector* bytes = stream.get_write_buffer();
            if (bytes == nullptr)
            {
                return {};
            }
            return {bytes->data(), static_cast<std::size_t>(bytes->size())};
        }

        // Reads one entry of count records through the callback, which
        // answers an error text or nothing. The entry must hold its version
        // and exactly the count of records.
        bool read_recorded_game_entry(miniz_zip_reader& zip, std::string_view name, u64 count,
                                      const std::function<std::string(serializer&, u64)>& read_record,
                                      std::string& error, u32* version = nullptr)
        {
            byte_buffer bytes = zip.read_file(std::filesystem::path(std::string(name)));
            if (bytes.data == nullptr || bytes.data_size < 4)
            {
                error = fmt::format("'{}' is missing or shorter than its version", name);
                return false;
            }
            memory_stream stream(std::move(bytes.data), bytes.data_size);
            binary_stream_reader reader(stream, std::string(name), true);
            if (version != nullptr)
            {
                *version = reader.get_version();
            }
            serializer s(reader);
            for (u64 i = 0; i < count; ++i)
            {
                std::string record_error = read_record(s, i);
                if (record_error.empty() && reader.get_error_count() != 0)
                {
                    record_error = "it is shorter than its count or malformed";
                }
                if (!record_error.empty())
                {
                    error = fmt::format("'{}' record {} of {}: {}", name, i, count, record_error);
                    return false;
                }
            }
            u8 extra = 0;
            if (stream.read_bytes(&extra, 1) != 0)
            {
                error = fmt::format("'{}' holds more than its {} records", name, count);
                return false;
            }
            return true;
        }

        std::string read_recorded_command_frames(miniz_zip_reader& zip, std::string_view name, u64 count,
                                                 command_frame_queue& queue)
        {
            std::string error;
            read_recorded_game_entry(
                zip, name, count,
                [&queue](serializer& s, u64) -> std::string {
                    command_frame frame;
                    serialize(s, frame);
                    if (s.get_reader().get_error_count() != 0 || frame.command == nullptr)
                    {
                        return "the frame does not read";
                    }
                    if (!queue.empty() && frame.execute_tick.value() < queue.back().execute_tick.value())
                    {
                        return "its execute tick is before the previous frame's";
                    }
                    queue.push(std::move(frame));
                    return {};
                },
                error);
            return error;
        }

        template <typename RecordT>
        std::string read_recorded_list(miniz_zip_reader& zip, std::string_view name, u64 count,
                                       std::vector<RecordT>& records)
        {
            std::string error;
            read_recorded_game_entry(
                zip, name, count,
                [&records](serializer& s, u64) -> std::string {
                    RecordT record;
                    serialize(s, record);
                    if (!record.tick.has_value())
                    {
                        return "it has no tick";
                    }
                    records.push_back(std::move(record));
                    return {};
                },
                error);
            return error;
        }

        bool are_recorded_options_finite(const simulation_options& options)
        {
            for (f32 value : options.float_options)
            {
                if (!std::isfinite(value))
                {
                    return false;
                }
            }
            return true;
        }

        // The checks of the meta data alone.
        std::string check_recorded_game_meta_data(const recording_meta_data& meta_data,
                                                  const scenario_content& scenarios)
        {
            if (!meta_data.start_tick.has_value() || !meta_data.stop_tick.has_value())
            {
                return "'meta_data.json': the start or stop tick is missing";
            }
            if (meta_data.stop_tick.value() < meta_data.start_tick.value())
            {
                return "'meta_data.json': the stop tick is before the start tick";
            }
            if (meta_data.scenario_setup.has_value())
            {
                const scenario_setup& setup = *meta_data.scenario_setup;
                if (scenarios.find(setup.scenario) == nullptr)
                {
                    return fmt::format("'meta_data.json': the scenario '{}' is not loaded", setup.scenario.get_text());
                }
                if (!are_recorded_options_finite(setup.simulation_options) ||
                    !are_recorded_options_finite(meta_data.lobby.options))
                {
                    return "'meta_data.json': an option is not finite";
                }
                if (meta_data.start_tick.value() != 0)
                {
                    return "'meta_data.json': a scenario setup starts at tick 0";
                }
            }
            return {};
        }

        std::string check_recorded_checksum_ticks(const std::vector<recorded_checksum>& checksums,
                                                  simulation_tick stop_tick)
        {
            for (std::size_t i = 0; i < checksums.size(); ++i)
            {
                if (i > 0 && checksums[i].tick.value() <= checksums[i - 1].tick.value())
                {
                    return fmt::format("'checksums' record {}: its tick does not increase", i);
                }
                if (checksums[i].tick.value() > stop_tick.value())
                {
                    return fmt::format("'checksums' record {}: its tick is after the stop tick", i);
                }
            }
            return {};
        }
    } // namespace

    void write_recorded_game_meta_data(miniz_zip_writer& zip, entity_definition_factories& factories,
                                       recording_meta_data& meta_data)
    {
        memory_stream stream(1024);
        {
            json_writer writer(stream, "meta_data.json", recorded_game_meta_data_version);
            serializer s(writer);
            simulation_serializer_params params(&factories, nullptr, false);
            s.set_params(&params);
            serialize(s, meta_data);
            simulation_serializer_params::remove(s);
        }
        zip.add_file("meta_data.json", recorded_game_stream_bytes(stream));
    }

    std::vector<u8> write_recorded_game_simulation_state(entity_definition_factories& factories, simulation& simulation)
    {
        memory_stream stream(1024);
        {
            binary_stream_writer writer(stream, "simulation_state", recorded_simulation_state_version);
            write_simulation_state(factories, writer, simulation);
        }
        const std::span<const u8> bytes = recorded_game_stream_bytes(stream);
        return std::vector<u8>(bytes.begin(), bytes.end());
    }

    recorded_game_entry_writer::recorded_game_entry_writer(std::string name, u32 version,
                                                           entity_definition_factories* factories,
                                                           simulation* simulation)
        : _name(std::move(name)), _stream(std::make_unique<memory_stream>(1024)),
          _writer(std::make_unique<binary_stream_writer>(*_stream, _name, version)), _factories(factories),
          _simulation(simulation)
    {
    }

    recorded_game_entry_writer::~recorded_game_entry_writer() = default;

    void recorded_game_entry_writer::add_record(const std::function<void(serializer&)>& serialize_record)
    {
        serializer s(*_writer);
        VELK_ASSERT(s.get_params() == nullptr);
        std::optional<simulation_serializer_params> params;
        if (_factories != nullptr)
        {
            params.emplace(_factories, _simulation, false);
            s.set_params(&*params);
        }
        serialize_record(s);
        if (params.has_value())
        {
            simulation_serializer_params::remove(s);
        }
        VELK_ASSERT(s.get_params() == nullptr);
        ++_count;
    }

    void recorded_game_entry_writer::add(const command_frame& frame)
    {
        add_record([&frame](serializer& s) { serialize(s, const_cast<command_frame&>(frame)); });
    }

    void recorded_game_entry_writer::add(recorded_checksum& record)
    {
        add_record([&record](serializer& s) { serialize(s, record); });
    }

    void recorded_game_entry_writer::add(recorded_chat_message& record)
    {
        add_record([&record](serializer& s) { serialize(s, record); });
    }

    void recorded_game_entry_writer::add(recorded_ping& record)
    {
        add_record([&record](serializer& s) { serialize(s, record); });
    }

    void recorded_game_entry_writer::finish(miniz_zip_writer& zip)
    {
        zip.add_file(_name, recorded_game_stream_bytes(*_stream));
    }

    bool write_recorded_game_file(const std::filesystem::path& path,
                                  const std::function<void(miniz_zip_writer&)>& write_entries)
    {
        std::filesystem::path temporary_path = path;
        temporary_path += ".tmp";
        bool is_written = false;
        {
            miniz_zip_writer zip(temporary_path);
            write_entries(zip);
            is_written = zip.finish();
        }
        std::error_code error;
        if (is_written)
        {
            std::filesystem::rename(temporary_path, path, error);
            is_written = !error;
        }
        if (!is_written)
        {
            VELK_LOG("WARNING: the recorded game was not written. path='{}'", path.string());
            std::filesystem::remove(temporary_path, error);
        }
        return is_written;
    }

    std::optional<recording_meta_data> read_recorded_game_meta_data(entity_definition_factories& factories,
                                                                    const std::filesystem::path& path)
    {
        miniz_zip_reader zip(path);
        if (!zip.get_error().empty())
        {
            return std::nullopt;
        }
        byte_buffer bytes = zip.read_file("meta_data.json");
        if (bytes.data == nullptr)
        {
            return std::nullopt;
        }
        json_reader reader(std::string(reinterpret_cast<const char*>(bytes.data.get()), bytes.data_size),
                           "meta_data.json", false);
        recording_meta_data meta_data;
        {
            serializer s(reader);
            simulation_serializer_params params(&factories, nullptr, true);
            s.set_params(&params);
            serialize(s, meta_data);
            simulation_serializer_params::remove(s);
        }
        if (reader.get_error_count() != 0)
        {
            reader.report_errors();
            return std::nullopt;
        }
        return meta_data;
    }

    bool read_sync_error_audit_record(const std::filesystem::path& path, simulation_audit_record& record)
    {
        miniz_zip_reader zip(path);
        if (!zip.get_error().empty())
        {
            return false;
        }
        byte_buffer bytes = zip.read_file("audit_record");
        if (bytes.data == nullptr)
        {
            return false;
        }
        memory_stream stream(std::move(bytes.data), bytes.data_size);
        binary_stream_reader reader(stream, "audit_record", true);
        serializer s(reader);
        serialize(s, record);
        return reader.get_error_count() == 0;
    }

    bool read_recorded_game(entity_definition_factories& factories, const scenario_content& scenarios,
                            const std::filesystem::path& path, recorded_game_contents& contents, std::string& error)
    {
        miniz_zip_reader zip(path);
        if (!zip.get_error().empty())
        {
            error = zip.get_error();
            return false;
        }
        std::optional<recording_meta_data> meta_data = read_recorded_game_meta_data(factories, path);
        if (!meta_data.has_value())
        {
            error = "'meta_data.json' is missing or does not read";
            return false;
        }
        contents.meta_data = std::move(*meta_data);
        const recording_meta_data& meta = contents.meta_data;
        error = check_recorded_game_meta_data(meta, scenarios);
        if (!error.empty())
        {
            return false;
        }
        error = read_recorded_command_frames(zip, "command_frames", meta.command_count, contents.command_frames);
        if (error.empty())
        {
            error = read_recorded_command_frames(zip, "paused_command_frames", meta.paused_command_count,
                                                 contents.paused_command_frames);
        }
        if (error.empty())
        {
            error = read_recorded_list(zip, "checksums", meta.checksum_count, contents.checksums);
        }
        if (error.empty())
        {
            error = check_recorded_checksum_ticks(contents.checksums, meta.stop_tick);
        }
        if (error.empty())
        {
            error = read_recorded_list(zip, "chat_messages", meta.chat_message_count, contents.chat_messages);
        }
        if (error.empty())
        {
            error = read_recorded_list(zip, "pings", meta.ping_count, contents.pings);
        }
        if (error.empty() && !meta.scenario_setup.has_value())
        {
            byte_buffer state = zip.read_file("simulation_state");
            u32 version = 0;
            if (state.data == nullptr || state.data_size < 4)
            {
                error = "'simulation_state' is missing or shorter than its version";
            }
            else if (std::memcpy(&version, state.data.get(), 4); version != simulation_serialization_version)
            {
                error =
                    fmt::format("'simulation_state' has version {}, not {}", version, simulation_serialization_version);
            }
            else
            {
                contents.simulation_state.assign(state.data.get(), state.data.get() + state.data_size);
            }
        }
        return error.empty();
    }
} // namespace velk
