#include "engine/io/file_watching/file_change_watcher_hook.h"

#include "engine/utility/assert.h"

#include <algorithm>

namespace velk
{
    void file_change_watcher_hook::set_enabled(bool is_enabled)
    {
        std::lock_guard lock(_mutex);
        VELK_ASSERT(!_is_enabled.has_value());
        _is_enabled = is_enabled;
    }

    bool file_change_watcher_hook::is_enabled() const
    {
        std::lock_guard lock(_mutex);
        return _is_enabled.value_or(false);
    }

    void file_change_watcher_hook::add_changed_path(const std::filesystem::path& path)
    {
        std::lock_guard lock(_mutex);
        if (!_is_enabled.value_or(false))
        {
            return;
        }
        if (std::find(_changed_paths.begin(), _changed_paths.end(), path) == _changed_paths.end())
        {
            _changed_paths.push_back(path);
            _has_changed_paths.store(true, std::memory_order_release);
        }
    }
} // namespace velk
