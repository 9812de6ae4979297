#include "game/simulations/audit/simulation_audit_log.h"

#include "engine/random/random_stream.h"
#include "game/simulations/time/simulation_time.h"

#include <fmt/format.h>

namespace velk
{
    simulation_audit_log::simulation_audit_log(const std::filesystem::path& path, const simulation_time& time,
                                               const random_stream& random_stream)
        : _time(time), _random_stream(random_stream), _stream(open_file_stream(path, file_mode::create_write, true))
    {
    }

    void simulation_audit_log::write(std::string_view message)
    {
        const std::lock_guard<std::recursive_mutex> lock(_mutex);
        if (_stream == nullptr)
        {
            return;
        }
        const std::string line =
            fmt::format("[{}][{}] {}\n", _time.get_current_tick(), _random_stream.get_checksum(), message);
        _stream->write_bytes(line.data(), line.size());
    }

    void simulation_audit_log::flush()
    {
        const std::lock_guard<std::recursive_mutex> lock(_mutex);
        if (_stream != nullptr)
        {
            _stream->flush();
        }
    }
} // namespace velk
