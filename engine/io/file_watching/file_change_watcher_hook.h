#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace velk
{
    // Held by every owner of loaded files (resource factories, settings,
    // localized text, ...): the file-watching code queues the paths of the
    // owner's files that changed on disk, and the owner takes them when it is
    // ready to reload. Switched on or off once, from the owner's setting
    // "file_watching.<owner name>"; until it is switched on nothing is queued.
    class file_change_watcher_hook
    {
      public:
        file_change_watcher_hook() = default;

        file_change_watcher_hook(const file_change_watcher_hook&) = delete;
        file_change_watcher_hook& operator=(const file_change_watcher_hook&) = delete;

        // May be called once.
        void set_enabled(bool is_enabled);
        bool is_enabled() const;

        // Called by the file-watching code on any thread. A path already
        // waiting is not queued twice.
        void add_changed_path(const std::filesystem::path& path);

        // Calls the callable once for each queued path in the order queued,
        // then empties the queue. Costs no lock while nothing is queued; a
        // path queued during the call waits for the next one.
        template <typename Callable> void for_each_watched_path(Callable callable)
        {
            if (!_has_changed_paths.load(std::memory_order_acquire))
            {
                return;
            }
            std::lock_guard lock(_mutex);
            for (const std::filesystem::path& path : _changed_paths)
            {
                callable(path);
            }
            _changed_paths.clear();
            _has_changed_paths.store(false, std::memory_order_release);
        }

      private:
        std::optional<bool> _is_enabled;
        mutable std::mutex _mutex;
        std::vector<std::filesystem::path> _changed_paths;
        // Mirrors !_changed_paths.empty() for the test made without the lock.
        std::atomic<bool> _has_changed_paths = false;
    };
} // namespace velk
