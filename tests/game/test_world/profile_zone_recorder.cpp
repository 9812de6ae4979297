#include "tests/game/test_world/profile_zone_recorder.h"

namespace velk::testing
{
    profile_zone_recorder::profile_zone_recorder() : _previous(sdk::pix::set_event_recorder(this)) {}

    profile_zone_recorder::~profile_zone_recorder()
    {
        sdk::pix::set_event_recorder(_previous);
    }

    void profile_zone_recorder::on_begin_event(const char* name)
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _entries.push_back({std::this_thread::get_id(), name});
        ++_open_count;
    }

    void profile_zone_recorder::on_end_event()
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        --_open_count;
    }

    std::vector<std::string> profile_zone_recorder::zones(std::thread::id thread) const
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        std::vector<std::string> names;
        for (const entry& each : _entries)
        {
            if (each.thread == thread)
            {
                names.push_back(each.name);
            }
        }
        return names;
    }

    std::vector<std::string> profile_zone_recorder::all_zones() const
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        std::vector<std::string> names;
        for (const entry& each : _entries)
        {
            names.push_back(each.name);
        }
        return names;
    }

    long profile_zone_recorder::open_zone_count() const
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        return _open_count;
    }

    void profile_zone_recorder::clear()
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _entries.clear();
    }
} // namespace velk::testing
