#include "game/simulations/audit/simulation_audit_record.h"

#include "engine/io/file_stream.h"
#include "engine/serialization/serialize.h"

#include <fmt/format.h>

namespace velk
{
    void serialize(serializer& s, simulation_audit_record_frame& frame)
    {
        serialize_with_default(s, "tick", frame.tick, simulation_tick());
        serialize_vector(s, "entries", frame.entries);
    }

    void simulation_audit_record::begin(u64 extra_frame_count)
    {
        VELK_ASSERT(_frames.empty());
        _frames.assign(extra_frame_count + base_frame_count, {});
        _frame_cursor = 0;
        VELK_ASSERT(!_sync_error_tick.has_value());
    }

    void simulation_audit_record::add_entry(const simulation_audit_record_entry& entry)
    {
        VELK_ASSERT(is_active());
        if (!VELK_CHECK(_frame_cursor.has_value() && *_frame_cursor < _frames.size()))
        {
            return;
        }
        _frames[*_frame_cursor].entries.push_back(entry);
    }

    void simulation_audit_record::advance_frame(simulation_tick tick)
    {
        if (!is_active())
        {
            return;
        }
        const u64 next = _frame_cursor.has_value() ? *_frame_cursor + 1 : 0;
        _frame_cursor = next < _frames.size() ? next : 0;
        simulation_audit_record_frame& frame = _frames[*_frame_cursor];
        frame.tick = tick;
        frame.entries.clear();
    }

    void simulation_audit_record::set_sync_error_tick(simulation_tick tick)
    {
        VELK_ASSERT(!_sync_error_tick.has_value());
        _sync_error_tick = tick;
    }

    void simulation_audit_record::reset()
    {
        _frames.clear();
        _frame_cursor.reset();
        _sync_error_tick = {};
    }

    bool simulation_audit_record::write_text(const std::filesystem::path& path) const
    {
        const file_stream_ptr stream = open_file_stream(path, file_mode::create_write, true);
        if (stream == nullptr)
        {
            return false;
        }
        std::string text = fmt::format("sync_error_tick={}\nframes={}\n", _sync_error_tick, _frames.size());
        const u64 start = _frame_cursor.value_or(0);
        for (u64 i = 0; i < _frames.size(); ++i)
        {
            const simulation_audit_record_frame& frame = _frames[(start + i) % _frames.size()];
            for (const simulation_audit_record_entry& entry : frame.entries)
            {
                text += fmt::format("[{}] {}\n", frame.tick, entry.to_string());
            }
        }
        stream->write_bytes(text.data(), text.size());
        return true;
    }

    void serialize(serializer& s, simulation_audit_record& record)
    {
        serialize_vector(s, "frames", record._frames);
        serialize_optional_size(s, "frame_cursor", record._frame_cursor);
        serialize_with_default(s, "sync_error_tick", record._sync_error_tick, simulation_tick());
        if (s.is_reading() && record._frame_cursor.has_value() && *record._frame_cursor >= record._frames.size())
        {
            s.get_reader().add_error(fmt::format("frame_cursor out of range. value={} frame_count={}",
                                                 *record._frame_cursor, record._frames.size()));
            record._frame_cursor.reset();
        }
    }
} // namespace velk
