#include "engine/io/file_watching/file_change_watcher.h"

#include "engine/io/file_watching/file_change_watcher_hook.h"
#include "engine/utility/assert.h"
#include "sdk/file_watching/folder_change_notifier.h"

#include <algorithm>

namespace velk
{
    file_change_watcher::file_change_watcher() : _notifier(std::make_unique<sdk::folder_change_notifier>())
    {
        if (!_notifier->is_valid())
        {
            VELK_LOG("WARNING: File watching is not available; changed files will not be reloaded.");
            return;
        }
        _thread = std::thread([this] { run(); });
    }

    file_change_watcher::~file_change_watcher()
    {
        VELK_ASSERT(_watched_folders.empty());
        {
            std::lock_guard lock(_mutex);
            _is_stopping = true;
        }
        _notifier->wake();
        if (_thread.joinable())
        {
            _thread.join();
        }
    }

    void file_change_watcher::watch(file_change_watcher_hook& hook, const std::vector<std::filesystem::path>& folders)
    {
        std::lock_guard lock(_mutex);
        for (const std::filesystem::path& folder : folders)
        {
            std::error_code error;
            const int watch_id = _notifier->add_folder(folder, error);
            if (watch_id < 0)
            {
                if (error != std::errc::no_such_file_or_directory)
                {
                    VELK_LOG("WARNING: Watch folder failed. path='{}' ec={}", folder.string(), error.message());
                }
                continue;
            }
            _watched_folders.push_back({watch_id, &hook, folder});
        }
    }

    void file_change_watcher::unwatch(file_change_watcher_hook& hook)
    {
        std::lock_guard lock(_mutex);
        std::vector<int> dropped_ids;
        std::erase_if(_watched_folders, [&](const watched_folder& watched) {
            if (watched.hook != &hook)
            {
                return false;
            }
            dropped_ids.push_back(watched.watch_id);
            return true;
        });
        // One system watch serves every hook of a folder: it goes with the last.
        for (const int watch_id : dropped_ids)
        {
            const bool is_still_used =
                std::any_of(_watched_folders.begin(), _watched_folders.end(),
                            [&](const watched_folder& watched) { return watched.watch_id == watch_id; });
            if (!is_still_used)
            {
                _notifier->remove_folder(watch_id);
            }
        }
    }

    void file_change_watcher::run()
    {
        for (;;)
        {
            _notifier->wait();
            std::lock_guard lock(_mutex);
            if (_is_stopping)
            {
                return;
            }
            _notifier->read_changes([this](int watch_id, const std::filesystem::path& file_name) {
                for (const watched_folder& watched : _watched_folders)
                {
                    if (watched.watch_id == watch_id)
                    {
                        watched.hook->add_changed_path(watched.folder / file_name);
                    }
                }
            });
        }
    }
} // namespace velk
