#include "game/simulations/recorded_games/simulation_replayer.h"

#include "engine/io/memory_stream.h"
#include "engine/io/miniz_zip_writer.h"
#include "engine/serialization/binary_stream_reader.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/recorded_games/recorded_game_file.h"
#include "game/simulations/recorded_games/simulation_recorder.h"
#include "game/simulations/scenarios/scenario.h"
#include "game/simulations/serialization/simulation_state_data.h"
#include "game/simulations/simulation.h"

#include <algorithm>
#include <cstring>

namespace velk
{
    simulation_replayer::simulation_replayer(entity_definition_factories& factories, const scenario_content& scenarios,
                                             recorded_game_checksum_tracer_factory& tracer_factory)
        : _factories(factories), _scenarios(scenarios), _tracer_factory(tracer_factory)
    {
    }

    simulation_replayer::~simulation_replayer() = default;

    void simulation_replayer::reset()
    {
        VELK_ASSERT(!_is_replaying);
        VELK_ASSERT(_checksums.empty());
        VELK_ASSERT(_chat_messages.empty());
        VELK_ASSERT(_pings.empty());
        _recording_meta_data = {};
        _recorded_command_frames = {};
        _recorded_paused_command_frames = {};
        _checksums.clear();
        _chat_messages.clear();
        _pings.clear();
        _simulation_state_snapshots.clear();
    }

    bool simulation_replayer::load_recorded_game(const simulation_framework& active_framework,
                                                 u32 snapshot_tick_interval, simulation& simulation,
                                                 command_frame_queue& command_frames,
                                                 command_frame_queue& paused_command_frames,
                                                 const std::filesystem::path& path)
    {
        if (!VELK_CHECK(!_is_replaying) || !VELK_CHECK(command_frames.empty()) ||
            !VELK_CHECK(paused_command_frames.empty()) || !VELK_CHECK(!simulation.is_setup()))
        {
            return false;
        }
        _is_replaying = true;
        _simulation_state_snapshot_tick_interval = snapshot_tick_interval;
        VELK_LOG("Starting simulation replaying. path='{}' (simulation_state_snapshot_tick_interval={})", path.string(),
                 snapshot_tick_interval);

        // The whole file is read and checked before the simulation or the
        // queues are touched.
        recorded_game_contents contents;
        std::string error;
        if (!read_recorded_game(_factories, _scenarios, path, contents, error))
        {
            VELK_ALERT("Failed to read recorded game : {}\n\n{}", path.string(), error);
            return false;
        }
        _recording_meta_data = std::move(contents.meta_data);
        VELK_LOG("Loaded recording meta_data...\n{}", _recording_meta_data.to_summary_text());

        if (!(_recording_meta_data.framework == active_framework))
        {
            VELK_ALERT("Recorded game is being loaded with a divergent frameworks. It will likely raise more errors "
                       "and/or crash. Please don't send crash reports if this happens.\n\nPath='{}'\nSaved Framework  "
                       "= {}\nActive Framework = {}\n",
                       path.string(), _recording_meta_data.framework.to_compact_text(),
                       active_framework.to_compact_text());
        }

        if (_recording_meta_data.scenario_setup.has_value())
        {
            scenario_setup& setup = *_recording_meta_data.scenario_setup;
            // Found when the file was checked.
            scenario* from = _scenarios.find(setup.scenario);
            if (!VELK_CHECK(from != nullptr))
            {
                _recording_meta_data = {};
                return false;
            }
            simulation.load_scenario_details(*from, setup.random_seed.raw_value(), setup.player_slots,
                                             setup.simulation_options, {});
        }
        else
        {
            auto bytes = std::make_unique<u8[]>(contents.simulation_state.size());
            std::memcpy(bytes.get(), contents.simulation_state.data(), contents.simulation_state.size());
            memory_stream stream(std::move(bytes), contents.simulation_state.size());
            binary_stream_reader reader(stream, "simulation_state", true);
            std::string state_error;
            if (!read_simulation_state(_factories, reader, simulation, &state_error))
            {
                VELK_ALERT("Failed to read recorded game : {}\n\n'simulation_state': {}", path.string(), state_error);
                _recording_meta_data = {};
                return false;
            }
        }

        const std::unique_ptr<checksum_trace> start_trace =
            _tracer_factory.make_start_trace(_recording_meta_data.game_id);
        simulation_checksum::check_matches(
            "load_recorded_game",
            simulation.make_checksum(_recording_meta_data.start_simulation_checksum.quality, start_trace.get()),
            _recording_meta_data.start_simulation_checksum);

        VELK_ASSERT(_simulation_state_snapshots.empty());
        take_simulation_state_snapshot(simulation);
        VELK_ASSERT(_simulation_state_snapshots.size() == 1);

        command_frames.append(contents.command_frames);
        for (const command_frame& frame : command_frames)
        {
            command_frame copied;
            copy(frame, copied);
            _recorded_command_frames.push(std::move(copied));
        }
        paused_command_frames.append(contents.paused_command_frames);
        for (const command_frame& frame : paused_command_frames)
        {
            command_frame copied;
            copy(frame, copied);
            _recorded_paused_command_frames.push(std::move(copied));
        }

        VELK_ASSERT(_checksums.empty());
        _checksums = std::move(contents.checksums);
        _chat_messages = std::move(contents.chat_messages);
        _pings = std::move(contents.pings);
        reset_indices_to_tick(_recording_meta_data.start_tick);
        return true;
    }

    void simulation_replayer::reset_indices_to_tick(simulation_tick tick)
    {
        const auto count_until = [tick](const auto& records) {
            u64 count = 0;
            while (count < records.size() && records[count].tick.value() <= tick.value())
            {
                ++count;
            }
            return count;
        };
        _next_checksum_index = count_until(_checksums);
        _next_chat_message_index = count_until(_chat_messages);
        _next_ping_index = count_until(_pings);
    }

    void simulation_replayer::on_tick_executed(simulation& simulation, chat_message_callback chat_callback,
                                               ping_callback ping_callback)
    {
        if (!_is_replaying || !simulation.is_setup())
        {
            return;
        }
        const simulation_tick now = simulation.get_current_tick();
        if (_next_checksum_index < _checksums.size())
        {
            const recorded_checksum& next_checksum = _checksums[_next_checksum_index];
            VELK_ASSERT(now.value() <= next_checksum.tick.value());
            if (now == next_checksum.tick)
            {
                const std::unique_ptr<checksum_trace> trace = _tracer_factory.make_tick_trace(now);
                simulation_checksum::check_matches(
                    "replay_tick_executed", simulation.make_checksum(next_checksum.checksum.quality, trace.get()),
                    next_checksum.checksum);
                if (_recording_meta_data.checksum_snapshot_quality != simulation_checksum_quality::none)
                {
                    simulation_checksum_snapshot::compare(
                        now, simulation.make_unit_physics_checksums(_recording_meta_data.checksum_snapshot_quality),
                        next_checksum.snapshot);
                }
                ++_next_checksum_index;
            }
        }

        VELK_ASSERT(now.value() <= _recording_meta_data.stop_tick.value());
        if (now == _recording_meta_data.stop_tick)
        {
            VELK_LOG("Replay stop tick reached : {}", now.value());
            VELK_ASSERT(_next_checksum_index == _checksums.size());
            const std::unique_ptr<checksum_trace> stop_trace =
                _tracer_factory.make_stop_trace(_recording_meta_data.game_id);
            simulation_checksum::check_matches(
                "replay_stop_tick_reached",
                simulation.make_checksum(_recording_meta_data.stop_simulation_checksum.quality, stop_trace.get()),
                _recording_meta_data.stop_simulation_checksum);
        }

        while (_next_chat_message_index < _chat_messages.size() &&
               _chat_messages[_next_chat_message_index].tick.value() <= now.value())
        {
            if (chat_callback)
            {
                chat_callback(_chat_messages[_next_chat_message_index], _next_chat_message_index);
            }
            ++_next_chat_message_index;
        }
        while (_next_ping_index < _pings.size() && _pings[_next_ping_index].tick.value() <= now.value())
        {
            if (ping_callback)
            {
                ping_callback(_pings[_next_ping_index], _next_ping_index);
            }
            ++_next_ping_index;
        }

        take_simulation_state_snapshot(simulation);
    }

    void simulation_replayer::take_simulation_state_snapshot(simulation& simulation)
    {
        const simulation_tick now = simulation.get_current_tick();
        if (!_simulation_state_snapshots.empty())
        {
            const u32 last = _simulation_state_snapshots.back().tick.value();
            if (_simulation_state_snapshot_tick_interval == 0 || now.value() <= last ||
                (now.value() - last) % _simulation_state_snapshot_tick_interval != 0)
            {
                return;
            }
        }
        const simulation_state_data data = make_simulation_state_data(_factories, simulation);
        const std::span<const u8> bytes = data.get_bytes();
        _simulation_state_snapshots.push_back({now, std::vector<u8>(bytes.begin(), bytes.end())});
    }

    void simulation_replayer::copy_recorded_frames_after(simulation_tick tick, command_frame_queue& command_frames,
                                                         command_frame_queue& paused_command_frames) const
    {
        for (auto it = _recorded_command_frames.upper_bound(tick); it != _recorded_command_frames.end(); ++it)
        {
            command_frame copied;
            copy(*it, copied);
            command_frames.push(std::move(copied));
        }
        for (auto it = _recorded_paused_command_frames.upper_bound(tick); it != _recorded_paused_command_frames.end();
             ++it)
        {
            command_frame copied;
            copy(*it, copied);
            paused_command_frames.push(std::move(copied));
        }
    }

    void simulation_replayer::seek(simulation& simulation, command_frame_queue& command_frames,
                                   command_frame_queue& paused_command_frames, simulation_tick target_tick)
    {
        if (!VELK_CHECK(_is_replaying) || !VELK_CHECK(!simulation.get_time().get_current_tick().has_value()) ||
            !VELK_CHECK(command_frames.empty()) || !VELK_CHECK(paused_command_frames.empty()) ||
            !VELK_CHECK(!_simulation_state_snapshots.empty()))
        {
            return;
        }
        const state_snapshot* snapshot = nullptr;
        for (const state_snapshot& each : _simulation_state_snapshots)
        {
            if (each.tick.value() <= target_tick.value())
            {
                snapshot = &each;
            }
        }
        if (!VELK_CHECK(snapshot != nullptr))
        {
            return;
        }
        std::string error;
        if (!load_simulation_state_data(_factories, snapshot->state_data, simulation, &error))
        {
            VELK_ALERT("Failed to restore the replay snapshot of tick {} : {}", snapshot->tick.value(), error);
            return;
        }
        VELK_ASSERT(simulation.get_time().get_current_tick() == snapshot->tick);
        copy_recorded_frames_after(snapshot->tick, command_frames, paused_command_frames);
        reset_indices_to_tick(snapshot->tick);
    }

    u32 simulation_replayer::limit_tick_count(const simulation& simulation, u32 requested_tick_count,
                                              u32 seek_step_tick_count) const
    {
        if (!_is_replaying || !simulation.is_setup())
        {
            return requested_tick_count;
        }
        const u32 now = simulation.get_current_tick().value();
        if (_seek_tick.has_value() && _seek_tick.value() > now)
        {
            return std::min(seek_step_tick_count, _seek_tick.value() - now);
        }
        const u32 stop = _recording_meta_data.stop_tick.value();
        return stop > now ? std::min(requested_tick_count, stop - now) : 0;
    }

    bool simulation_replayer::write_recording(simulation& simulation, const command_frame_queue& command_frames,
                                              const command_frame_queue& paused_command_frames,
                                              const std::filesystem::path& path)
    {
        if (!_is_replaying || !simulation.is_setup())
        {
            return false;
        }
        recording_meta_data meta_data = _recording_meta_data;
        meta_data.scenario_setup.reset();
        meta_data.start_tick = simulation.get_current_tick();
        meta_data.start_simulation_checksum = simulation.make_checksum(simulation_checksum_quality::full, nullptr);
        meta_data.command_count = command_frames.size();
        meta_data.paused_command_count = paused_command_frames.size();
        meta_data.checksum_count = _checksums.size();
        meta_data.chat_message_count = _chat_messages.size();
        meta_data.ping_count = _pings.size();

        return write_recorded_game_file(path, [&](miniz_zip_writer& zip) {
            write_recorded_game_meta_data(zip, _factories, meta_data);
            recorded_game_entry_writer frames("command_frames", replay_position_list_version, &_factories, &simulation);
            for (const command_frame& frame : command_frames)
            {
                frames.add(frame);
            }
            frames.finish(zip);
            recorded_game_entry_writer paused_frames("paused_command_frames", replay_position_list_version, &_factories,
                                                     &simulation);
            for (const command_frame& frame : paused_command_frames)
            {
                paused_frames.add(frame);
            }
            paused_frames.finish(zip);
            recorded_game_entry_writer checksums("checksums", replay_position_list_version, nullptr, nullptr);
            for (recorded_checksum& each : _checksums)
            {
                checksums.add(each);
            }
            checksums.finish(zip);
            recorded_game_entry_writer chat_messages("chat_messages", replay_position_list_version, nullptr, nullptr);
            for (recorded_chat_message& each : _chat_messages)
            {
                chat_messages.add(each);
            }
            chat_messages.finish(zip);
            recorded_game_entry_writer pings("pings", replay_position_list_version, nullptr, nullptr);
            for (recorded_ping& each : _pings)
            {
                pings.add(each);
            }
            pings.finish(zip);
            zip.add_file("simulation_state", write_recorded_game_simulation_state(_factories, simulation));
        });
    }

    void simulation_replayer::stop()
    {
        if (!_is_replaying)
        {
            return;
        }
        VELK_LOG("Stopping simulation replaying.");
        _is_replaying = false;
        _simulation_state_snapshot_tick_interval = 0;
        _seek_tick = simulation_tick();
        _recording_meta_data = {};
        _recorded_command_frames = {};
        _recorded_paused_command_frames = {};
        _checksums.clear();
        _chat_messages.clear();
        _pings.clear();
        _next_checksum_index = 0;
        _next_chat_message_index = 0;
        _next_ping_index = 0;
        _simulation_state_snapshots.clear();
    }

    std::vector<simulation_tick> simulation_replayer::get_snapshot_ticks() const
    {
        std::vector<simulation_tick> ticks;
        for (const state_snapshot& each : _simulation_state_snapshots)
        {
            ticks.push_back(each.tick);
        }
        return ticks;
    }
} // namespace velk
