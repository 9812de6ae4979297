#include "sdk/win32/mouse_tracking.h"

#include <map>
#include <mutex>

namespace velk::sdk
{
    namespace
    {
        struct tracking_table
        {
            std::mutex mutex;
            std::map<window_handle, std::uint32_t> flags_by_window;
        };

        tracking_table& get_tracking_table()
        {
            static tracking_table table;
            return table;
        }
    } // namespace

    bool track_mouse_event(const mouse_tracking_request& request)
    {
        if (request.window == window_handle::none)
        {
            return false;
        }
        tracking_table& table = get_tracking_table();
        std::lock_guard lock(table.mutex);
        table.flags_by_window[request.window] |= request.flags;
        return true;
    }

    std::uint32_t get_tracked_mouse_events(window_handle window)
    {
        tracking_table& table = get_tracking_table();
        std::lock_guard lock(table.mutex);
        const auto iter = table.flags_by_window.find(window);
        return iter != table.flags_by_window.end() ? iter->second : 0;
    }
} // namespace velk::sdk
