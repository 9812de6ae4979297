#include "engine/settings/setting_repository.h"

#include "engine/io/atomic_file_writer.h"
#include "engine/io/filesystem_helpers.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serializer.h"
#include "engine/serialization/writers/json_writer.h"
#include "engine/settings/setting.h"
#include "engine/settings/setting_file_names.h"
#include "engine/utility/assert.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace velk
{
    namespace
    {
        constexpr u32 read_attempts = 1;
        constexpr u32 write_attempts = 3;
        constexpr std::chrono::milliseconds pause_between_attempts{1000};

        // Runs open until it gives a file, at most the given number of times,
        // pausing between attempts (the file may be held by another program
        // for a moment).
        template <typename Open>
        auto open_with_attempts(const std::filesystem::path& path, file_mode mode, u32 attempts, Open&& open)
            -> decltype(open())
        {
            for (u32 attempt = 0; attempt < attempts; ++attempt)
            {
                if (attempt > 0)
                {
                    VELK_LOG("WARNING: Failed to open settings file '{}' ({}). Attempt {} / {}. Sleeping...",
                             path_to_utf8(path), file_mode_to_string(mode), attempt, attempts);
                    std::this_thread::sleep_for(pause_between_attempts);
                }
                if (auto file = open())
                {
                    return file;
                }
            }
            // A single try is a probe (a first start has no files yet): no warning.
            if (attempts > 1)
            {
                VELK_LOG("WARNING: Failed to open settings file '{}' ({}) after {} attempts.", path_to_utf8(path),
                         file_mode_to_string(mode), attempts);
            }
            return nullptr;
        }

        // Copies a settings file that did not parse beside it, replacing an
        // older copy, so that the user's settings survive the defaults about
        // to be written over it.
        void keep_unparsed_settings_file(const std::filesystem::path& path)
        {
            const std::filesystem::path kept = path.parent_path() / corrupt_settings_file_name;
            std::error_code error;
            std::filesystem::copy_file(path, kept, std::filesystem::copy_options::overwrite_existing, error);
            if (error)
            {
                VELK_LOG("WARNING: Failed to keep settings file '{}' that did not parse as '{}' : {}",
                         path_to_utf8(path), path_to_utf8(kept), error.message());
                return;
            }
            VELK_LOG("WARNING: Settings file '{}' did not parse; it is kept as '{}' and defaults are written over it.",
                     path_to_utf8(path), path_to_utf8(kept));
        }

        // Writes one settings file through a temporary file and a rename.
        template <typename Write> bool write_settings_file(const std::filesystem::path& path, Write&& write)
        {
            std::unique_ptr<atomic_file_writer> file = open_with_attempts(
                path, file_mode::create_write, write_attempts, [&] { return atomic_file_writer::open(path); });
            if (file == nullptr)
            {
                return false;
            }
            {
                json_writer writer(*file, path_to_utf8(path), std::nullopt);
                serializer s(writer);
                write(s);
            }
            if (!file->commit())
            {
                VELK_LOG("WARNING: Failed to write settings file '{}'. It keeps its previous content.",
                         path_to_utf8(path));
                return false;
            }
            return true;
        }
    } // namespace

    setting_repository::setting_repository(app* owner) : _owner(owner) {}

    setting_repository::~setting_repository()
    {
        // The settings are shared with their creators and may outlive the
        // repository: none may keep calling into it.
        for (const std::shared_ptr<setting>& setting : _settings)
        {
            setting->remove_current_value_changed_callback(reinterpret_cast<u64>(this));
        }
    }

    void setting_repository::add_setting(std::shared_ptr<setting> setting)
    {
        if (!VELK_CHECK(setting != nullptr))
        {
            return;
        }
        VELK_ASSERT(!is_loaded());
        VELK_ASSERT(!setting->get_name().empty());
        _settings.push_back(setting);
        setting->add_current_value_changed_callback(reinterpret_cast<u64>(this),
                                                    [this](velk::setting* changed) { on_setting_changed(changed); });
    }

    void setting_repository::load(const std::filesystem::path& user_path)
    {
        const std::filesystem::path folder = user_path / settings_folder_name;
        velk::create_directories(folder);
        const std::filesystem::path settings_path = folder / settings_file_name;

        if (load_settings(settings_path) == load_result::read_with_errors)
        {
            VELK_LOG("WARNING: Failed to read settings. Saving again to overwrite with known ok values...");
            save(user_path);
        }
        else if (load_versions(folder / setting_versions_file_name) == load_result::read_with_errors)
        {
            VELK_LOG("WARNING: Failed to read setting-versions. Saving again to overwrite with known ok values...");
            save(user_path);
        }

        std::stable_sort(_settings.begin(), _settings.end(),
                         [](const std::shared_ptr<setting>& lhs, const std::shared_ptr<setting>& rhs) {
                             return lhs->get_name() < rhs->get_name();
                         });
        _user_path = user_path;
        _settings_file_path = settings_path;
    }

    bool setting_repository::save(const std::filesystem::path& user_path)
    {
        const std::filesystem::path folder = user_path / settings_folder_name;
        velk::create_directories(folder);
        const bool is_settings_saved = save_settings(folder / settings_file_name);
        const bool is_versions_saved = save_versions(folder / setting_versions_file_name);
        return is_settings_saved && is_versions_saved;
    }

    file_stream_ptr setting_repository::open_settings_file(const std::filesystem::path& path, file_mode mode,
                                                           u32 attempts)
    {
        return open_with_attempts(path, mode, attempts, [&] { return open_file_stream(path, mode, false); });
    }

    setting_repository::load_result setting_repository::load_settings(const std::filesystem::path& path)
    {
        VELK_LOG("Loading settings from '{}", path_to_utf8(path));
        VELK_ASSERT(!_is_loading_setting_values);
        _is_loading_setting_values = true;

        load_result result = load_result::not_opened;
        if (file_stream_ptr file = open_settings_file(path, file_mode::open_read, read_attempts))
        {
            const bool report_unused_keys = false;
            json_reader reader(*file, path_to_utf8(path), report_unused_keys);
            {
                serializer s(reader);
                for (const std::shared_ptr<setting>& setting : _settings)
                {
                    const u64 error_count = reader.get_error_count();
                    setting->serialize(s);
                    if (reader.get_error_count() != error_count)
                    {
                        VELK_LOG("WARNING: Failed to read setting. name='{}'", setting->get_name());
                        setting->reset_to_default();
                    }
                }
            }
            result = reader.get_error_count() > 0 ? load_result::read_with_errors : load_result::read;
            if (!reader.is_parsed())
            {
                keep_unparsed_settings_file(path);
            }
        }
        else
        {
            // As on a first start.
            reset_all_settings();
        }
        _is_loading_setting_values = false;
        return result;
    }

    setting_repository::load_result setting_repository::load_versions(const std::filesystem::path& path)
    {
        VELK_LOG("Loading setting-versions from '{}", path_to_utf8(path));
        file_stream_ptr file = open_settings_file(path, file_mode::open_read, read_attempts);
        if (file == nullptr)
        {
            std::error_code error;
            if (!std::filesystem::exists(path, error))
            {
                VELK_LOG("{} not found. reseting all settings...", path_to_utf8(path));
                reset_all_settings();
            }
            return load_result::not_opened;
        }

        load_result result = load_result::read;
        const bool report_unused_keys = false;
        json_reader reader(*file, path_to_utf8(path), report_unused_keys);
        serializer s(reader);
        for (const std::shared_ptr<setting>& setting : _settings)
        {
            u64 stored_hash = 0;
            const u64 error_count = reader.get_error_count();
            bool is_present = false;
            reader.read_presence(setting->get_name(), is_present);
            if (is_present)
            {
                reader.read_u64(setting->get_name(), stored_hash);
            }
            if (reader.get_error_count() != error_count)
            {
                VELK_LOG("Failed to read setting version. name='{}'", setting->get_name());
                setting->reset_to_default();
                result = load_result::read_with_errors;
            }
            else if (stored_hash != setting->get_version_hash())
            {
                VELK_LOG("Setting version has changed. name='{}'", setting->get_name());
                setting->reset_to_default();
                result = load_result::read_with_errors;
            }
        }
        return result;
    }

    bool setting_repository::save_settings(const std::filesystem::path& path)
    {
        VELK_LOG("Saving settings to '{}'", path_to_utf8(path));
        return write_settings_file(path, [&](serializer& s) {
            for (const std::shared_ptr<setting>& setting : _settings)
            {
                setting->serialize(s);
            }
        });
    }

    bool setting_repository::save_versions(const std::filesystem::path& path)
    {
        VELK_LOG("Saving setting-versions to '{}'", path_to_utf8(path));
        return write_settings_file(path, [&](serializer& s) {
            for (const std::shared_ptr<setting>& setting : _settings)
            {
                s.get_writer().write_u64(setting->get_name(), setting->get_version_hash());
            }
        });
    }

    void setting_repository::reset_all_settings()
    {
        for (const std::shared_ptr<setting>& setting : _settings)
        {
            setting->reset_to_default();
        }
    }

    void setting_repository::on_setting_changed(setting* changed)
    {
        if (_is_loading_setting_values || !changed->save_on_change || !is_loaded())
        {
            return;
        }
        save(_user_path);
    }
} // namespace velk
