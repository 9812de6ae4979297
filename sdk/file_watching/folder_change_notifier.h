#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

namespace velk::sdk
{
    // Stand-in for the platform's folder-change notifications: reports the
    // files of watched folders that were written and closed, or moved into
    // the folder (how editors and copy tools save). Only a folder's direct
    // entries are watched; changes to sub-folders themselves are not reported.
    class folder_change_notifier
    {
      public:
        folder_change_notifier();
        ~folder_change_notifier();

        folder_change_notifier(const folder_change_notifier&) = delete;
        folder_change_notifier& operator=(const folder_change_notifier&) = delete;

        // False when the system refused the notifier; nothing is reported then.
        bool is_valid() const { return _notify_fd >= 0 && _wake_fd >= 0; }

        // Starts watching the folder; answers its watch id, or -1 with the
        // error set. Watching one folder twice answers the same id.
        int add_folder(const std::filesystem::path& folder, std::error_code& error);
        void remove_folder(int watch_id);

        // Blocks until a change is waiting or wake() was called.
        void wait();
        // Releases wait() once, from any thread.
        void wake();

        // Takes the waiting changes without blocking, calling on_change with
        // the watch id and the file's name in its folder for each.
        void read_changes(const std::function<void(int watch_id, const std::filesystem::path& file_name)>& on_change);

      private:
        int _notify_fd = -1;
        int _wake_fd = -1;
    };
} // namespace velk::sdk
