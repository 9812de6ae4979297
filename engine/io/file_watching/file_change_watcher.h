#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velk
{
    class file_change_watcher_hook;

    namespace sdk
    {
        class folder_change_notifier;
    }

    // Watches folders on a thread of its own and queues every file written in
    // them into the hooks that asked for that folder (file_change_watcher_hook
    // drops the path unless it was switched on). Owners take the paths from
    // their hook and reload. One watcher serves the whole program; every hook
    // is unwatched before the watcher goes.
    class file_change_watcher
    {
      public:
        file_change_watcher();
        ~file_change_watcher();

        file_change_watcher(const file_change_watcher&) = delete;
        file_change_watcher& operator=(const file_change_watcher&) = delete;

        // Adds folders to the hook's watch. A missing folder is skipped (a
        // mod need not have every kind of data); any other failure is
        // logged as a warning with the folder and skipped.
        void watch(file_change_watcher_hook& hook, const std::vector<std::filesystem::path>& folders);
        // Stops every watch of the hook; no path is queued into it afterwards.
        void unwatch(file_change_watcher_hook& hook);

      private:
        struct watched_folder
        {
            int watch_id = -1;
            file_change_watcher_hook* hook = nullptr;
            std::filesystem::path folder;
        };

        void run();

        std::unique_ptr<sdk::folder_change_notifier> _notifier;
        std::mutex _mutex;
        std::vector<watched_folder> _watched_folders;
        bool _is_stopping = false;
        std::thread _thread;
    };
} // namespace velk
