#pragma once

#include "engine/io/file_stream.h"
#include "engine/io/file_watching/file_change_watcher_hook.h"
#include "engine/utility/integer_types.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace velk
{
    class app;
    class setting;

    // The one store of the application's user settings. Every subsystem
    // registers its settings before load; load reads them from the user
    // folder's "settings/settings.json" and checks each against the version
    // hash kept in "settings/settings.versions.json" (a setting whose default
    // changed since it was saved goes back to its default); save writes both.
    // A setting flagged save_on_change saves everything as soon as it changes.
    class setting_repository
    {
      public:
        explicit setting_repository(app* owner);
        ~setting_repository();

        setting_repository(const setting_repository&) = delete;
        setting_repository& operator=(const setting_repository&) = delete;

        // Registers a setting; only before load.
        void add_setting(std::shared_ptr<setting> setting);

        // Reads both files (called once, after every setting is registered),
        // then sorts the settings by name.
        void load(const std::filesystem::path& user_path);

        // Writes both files, each replaced whole or not at all. False when
        // either could not be written; the values in memory stay.
        bool save(const std::filesystem::path& user_path);

        // Opens a settings file, trying up to the given number of times one
        // second apart; none when every attempt failed.
        file_stream_ptr open_settings_file(const std::filesystem::path& path, file_mode mode, u32 attempts);

        bool is_loaded() const { return !_user_path.empty(); }
        const std::filesystem::path& get_user_path() const { return _user_path; }
        const std::filesystem::path& get_settings_file_path() const { return _settings_file_path; }

        // Switched by the application's "file_watching.setting_repository";
        // the repository's own operations do not use it.
        file_change_watcher_hook& get_file_change_watcher_hook() { return _file_change_watcher_hook; }

        // In registration order until load, then by name.
        const std::vector<std::shared_ptr<setting>>& get_settings() const { return _settings; }

      private:
        enum class load_result : u32
        {
            read = 0,
            not_opened = 1,
            read_with_errors = 2,
        };

        load_result load_settings(const std::filesystem::path& path);
        load_result load_versions(const std::filesystem::path& path);
        bool save_settings(const std::filesystem::path& path);
        bool save_versions(const std::filesystem::path& path);
        void reset_all_settings();
        void on_setting_changed(setting* changed);

        app* _owner = nullptr;
        file_change_watcher_hook _file_change_watcher_hook;
        std::vector<std::shared_ptr<setting>> _settings;
        std::filesystem::path _user_path;
        std::filesystem::path _settings_file_path;
        bool _is_loading_setting_values = false;
    };
} // namespace velk
