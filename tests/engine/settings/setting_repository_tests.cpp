#include "engine/settings/bool_setting.h"
#include "engine/settings/color_setting.h"
#include "engine/settings/enum_setting.h"
#include "engine/settings/float_setting.h"
#include "engine/settings/int2_setting.h"
#include "engine/settings/int_setting.h"
#include "engine/settings/setting_repository.h"
#include "engine/settings/string_setting.h"
#include "engine/settings/u64_setting.h"
#include "engine/sounds/sound_channel_group.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::read_file_bytes;
        using velk::testing::temp_folder;
        using velk::testing::write_file_bytes;

        // The settings of one run of the program, registered in this order.
        struct test_settings
        {
            explicit test_settings(i32 count_default = 5)
                : flag(make_shared_bool_setting("b", true)),
                  count(std::make_shared<int_setting>("a.count", count_default)),
                  volume(std::make_shared<float_setting>("z.volume", 0.5f)),
                  path(make_shared_string_setting("s.path", "def")), big(std::make_shared<u64_setting>("m.big", 7))
            {
            }

            void register_all(setting_repository& repository) const
            {
                for (const std::shared_ptr<setting>& s : all())
                {
                    repository.add_setting(s);
                }
            }

            std::vector<std::shared_ptr<setting>> all() const { return {flag, count, volume, path, big}; }

            std::shared_ptr<bool_setting> flag;
            std::shared_ptr<int_setting> count;
            std::shared_ptr<float_setting> volume;
            std::shared_ptr<string_setting> path;
            std::shared_ptr<u64_setting> big;
        };

        std::vector<std::string> names_of(const std::vector<std::shared_ptr<setting>>& settings)
        {
            std::vector<std::string> names;
            for (const std::shared_ptr<setting>& s : settings)
            {
                names.push_back(s->get_name());
            }
            return names;
        }

        u64 count_lines_starting_with(const std::vector<std::string>& lines, std::string_view start)
        {
            return static_cast<u64>(std::count_if(lines.begin(), lines.end(),
                                                  [&](const std::string& line) { return line.starts_with(start); }));
        }

        bool contains(const std::vector<std::string>& lines, const std::string& line)
        {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        }

        // Hashes of the defaults, from the 64-bit FNV-1a definition.
        const std::string default_versions_text = "{\n"
                                                  "    \"a.count\": 3260635086596433184,\n"
                                                  "    \"b\": 12638152016183539244,\n"
                                                  "    \"m.big\": 5465015992139406178,\n"
                                                  "    \"s.path\": 14599009836556477644,\n"
                                                  "    \"z.volume\": 5558927928492672024\n"
                                                  "}";

        // The same, as written by a save that load makes before it sorts.
        const std::string registration_order_versions_text = "{\n"
                                                             "    \"b\": 12638152016183539244,\n"
                                                             "    \"a.count\": 3260635086596433184,\n"
                                                             "    \"z.volume\": 5558927928492672024,\n"
                                                             "    \"s.path\": 14599009836556477644,\n"
                                                             "    \"m.big\": 5465015992139406178\n"
                                                             "}";

        class setting_repository_test : public ::testing::Test
        {
          protected:
            std::filesystem::path settings_path() const { return _folder / "settings" / "settings.json"; }
            std::filesystem::path versions_path() const { return _folder / "settings" / "settings.versions.json"; }

            temp_folder _folder;
        };
    } // namespace

    TEST_F(setting_repository_test, first_start_keeps_defaults_and_save_writes_both_files_by_name)
    {
        test_settings settings;
        setting_repository repository(nullptr);
        settings.register_all(repository);
        EXPECT_FALSE(repository.is_loaded());
        {
            handler_recorder recorder(error_handler_result::skip, true);
            repository.load(_folder.path());
            const std::vector<std::string> logs = recorder.log_texts();
            EXPECT_TRUE(contains(logs, "Loading settings from '" + settings_path().string()));
            EXPECT_TRUE(contains(logs, versions_path().string() + " not found. reseting all settings..."));
            EXPECT_EQ(count_lines_starting_with(logs, "WARNING"), 0u);
            EXPECT_EQ(count_lines_starting_with(logs, "Saving"), 0u);
        }
        EXPECT_TRUE(repository.is_loaded());
        EXPECT_EQ(repository.get_settings_file_path(), settings_path());
        EXPECT_TRUE(std::filesystem::is_directory(_folder / "settings"));
        EXPECT_FALSE(std::filesystem::exists(settings_path()));
        EXPECT_EQ(names_of(repository.get_settings()),
                  (std::vector<std::string>{"a.count", "b", "m.big", "s.path", "z.volume"}));

        {
            handler_recorder recorder(error_handler_result::skip, true);
            EXPECT_TRUE(repository.save(_folder.path()));
        }
        // Every kind is written at its default except the string.
        EXPECT_EQ(read_file_bytes(settings_path()), "{\n"
                                                    "    \"a.count\": 5,\n"
                                                    "    \"b\": true,\n"
                                                    "    \"m.big\": 7,\n"
                                                    "    \"z.volume\": 0.50\n"
                                                    "}");
        EXPECT_EQ(read_file_bytes(versions_path()), default_versions_text);
        EXPECT_FALSE(std::filesystem::exists(_folder / "settings" / "settings.json.tmp"));
    }

    TEST_F(setting_repository_test, values_read_back_exactly_as_written)
    {
        {
            test_settings settings;
            setting_repository repository(nullptr);
            settings.register_all(repository);
            handler_recorder recorder(error_handler_result::skip, true);
            repository.load(_folder.path());
            settings.flag->current_value = false;
            settings.count->current_value = -12;
            settings.volume->current_value = 0.125f;
            settings.path->current_value = "\\\\server\\share \"quoted\"\n";
            settings.big->current_value = 18446744073709551615ull;
            EXPECT_TRUE(repository.save(_folder.path()));
        }
        // A backslash stands doubled in the file, as JSON escapes it.
        EXPECT_NE(read_file_bytes(settings_path()).find("\"s.path\": \"\\\\\\\\server\\\\share \\\"quoted\\\"\\n\""),
                  std::string::npos);

        test_settings settings;
        setting_repository repository(nullptr);
        settings.register_all(repository);
        int callbacks = 0;
        settings.count->add_current_value_changed_callback(1, [&](setting*) { ++callbacks; });
        handler_recorder recorder(error_handler_result::skip, true);
        repository.load(_folder.path());
        EXPECT_FALSE(settings.flag->current_value);
        EXPECT_EQ(settings.count->current_value, -12);
        EXPECT_EQ(settings.volume->current_value, 0.125f);
        EXPECT_EQ(settings.path->current_value, "\\\\server\\share \"quoted\"\n");
        EXPECT_EQ(settings.big->current_value, 18446744073709551615ull);
        // Reading runs the callbacks of every setting read.
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(count_lines_starting_with(recorder.log_texts(), "WARNING"), 0u);
        EXPECT_EQ(count_lines_starting_with(recorder.log_texts(), "Saving"), 0u);
        settings.count->remove_current_value_changed_callback(1);
    }

    TEST_F(setting_repository_test, a_changed_default_resets_its_setting_and_saves_again)
    {
        {
            test_settings settings;
            setting_repository repository(nullptr);
            settings.register_all(repository);
            handler_recorder recorder(error_handler_result::skip, true);
            repository.load(_folder.path());
            settings.count->current_value = 9;
            settings.volume->current_value = 0.25f;
            repository.save(_folder.path());
        }
        test_settings settings(6);
        setting_repository repository(nullptr);
        settings.register_all(repository);
        handler_recorder recorder(error_handler_result::skip, true);
        repository.load(_folder.path());
        const std::vector<std::string> logs = recorder.log_texts();
        EXPECT_TRUE(contains(logs, "Setting version has changed. name='a.count'"));
        EXPECT_TRUE(contains(logs, "WARNING: Failed to read setting-versions. Saving again to overwrite with known "
                                   "ok values..."));
        EXPECT_EQ(count_lines_starting_with(logs, "Saving settings to"), 1u);
        EXPECT_EQ(settings.count->current_value, 6);
        EXPECT_EQ(settings.volume->current_value, 0.25f);
        EXPECT_NE(read_file_bytes(versions_path()).find("\"a.count\": 950292983220181715"), std::string::npos);
        EXPECT_NE(read_file_bytes(settings_path()).find("\"a.count\": 6"), std::string::npos);
    }

    TEST_F(setting_repository_test, an_empty_versions_object_resets_everything_and_saves_once)
    {
        std::filesystem::create_directories(_folder / "settings");
        write_file_bytes(settings_path(), "{\"a.count\": 9, \"b\": false, \"unknown.key\": [1, 2]}");
        write_file_bytes(versions_path(), "{}");
        test_settings settings;
        setting_repository repository(nullptr);
        settings.register_all(repository);
        handler_recorder recorder(error_handler_result::skip, true);
        repository.load(_folder.path());
        // The unknown key is ignored without a report.
        EXPECT_TRUE(recorder.alert_texts().empty());
        EXPECT_EQ(settings.count->current_value, 5);
        EXPECT_TRUE(settings.flag->current_value);
        EXPECT_EQ(count_lines_starting_with(recorder.log_texts(), "Setting version has changed."), 5u);
        EXPECT_EQ(count_lines_starting_with(recorder.log_texts(), "Saving settings to"), 1u);
        EXPECT_EQ(read_file_bytes(versions_path()), registration_order_versions_text);
    }

    TEST_F(setting_repository_test, missing_versions_file_resets_values_just_read)
    {
        std::filesystem::create_directories(_folder / "settings");
        write_file_bytes(settings_path(), "{\"a.count\": 9}");
        test_settings settings;
        setting_repository repository(nullptr);
        settings.register_all(repository);
        handler_recorder recorder(error_handler_result::skip, true);
        repository.load(_folder.path());
        EXPECT_EQ(settings.count->current_value, 5);
        EXPECT_EQ(count_lines_starting_with(recorder.log_texts(), "Saving"), 0u);
        EXPECT_FALSE(std::filesystem::exists(versions_path()));
    }

    TEST_F(setting_repository_test, a_bad_value_resets_only_its_setting_and_rewrites_in_registration_order)
    {
        std::filesystem::create_directories(_folder / "settings");
        write_file_bytes(settings_path(), "{\"a.count\": \"many\", \"b\": false, \"s.path\": \"x\"}");
        write_file_bytes(versions_path(), default_versions_text);
        test_settings settings;
        setting_repository repository(nullptr);
        settings.register_all(repository);
        handler_recorder recorder(error_handler_result::skip, true);
        repository.load(_folder.path());

        EXPECT_EQ(settings.count->current_value, 5);
        EXPECT_FALSE(settings.flag->current_value);
        EXPECT_EQ(settings.path->current_value, "x");
        const std::vector<std::string> logs = recorder.log_texts();
        EXPECT_TRUE(contains(logs, "WARNING: Failed to read setting. name='a.count'"));
        EXPECT_TRUE(
            contains(logs, "WARNING: Failed to read settings. Saving again to overwrite with known ok values..."));
        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        EXPECT_TRUE(recorder.alert_texts()[0].starts_with("json read errors in '" + settings_path().string() + "'."));
        // Saved before the sort: the file lists the settings as registered.
        EXPECT_EQ(read_file_bytes(settings_path()), "{\n"
                                                    "    \"b\": false,\n"
                                                    "    \"a.count\": 5,\n"
                                                    "    \"z.volume\": 0.50,\n"
                                                    "    \"s.path\": \"x\",\n"
                                                    "    \"m.big\": 7\n"
                                                    "}");
        EXPECT_EQ(names_of(repository.get_settings()).front(), "a.count");
        // The file parsed: nothing is kept beside it.
        EXPECT_FALSE(std::filesystem::exists(_folder / "settings" / "settings.json.corrupt"));
    }

    TEST_F(setting_repository_test, a_corrupt_file_is_kept_beside_then_replaced_with_defaults)
    {
        std::filesystem::create_directories(_folder / "settings");
        const std::string corrupt_text = "{\"a.count\": 9, \"b\": fal";
        const auto kept_path = _folder / "settings" / "settings.json.corrupt";
        write_file_bytes(settings_path(), corrupt_text);
        write_file_bytes(kept_path, "an older copy");
        test_settings settings;
        setting_repository repository(nullptr);
        settings.register_all(repository);
        handler_recorder recorder(error_handler_result::skip, true);
        repository.load(_folder.path());
        EXPECT_EQ(settings.count->current_value, 5);
        EXPECT_TRUE(settings.flag->current_value);
        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        EXPECT_NE(recorder.alert_texts()[0].find("json parsing failed!"), std::string::npos);
        EXPECT_NE(read_file_bytes(settings_path()).find("\"a.count\": 5"), std::string::npos);
        EXPECT_EQ(read_file_bytes(versions_path()), registration_order_versions_text);
        EXPECT_EQ(read_file_bytes(kept_path), corrupt_text);
        EXPECT_TRUE(contains(recorder.log_texts(),
                             fmt::format("WARNING: Settings file '{}' did not parse; it is kept as '{}' and defaults "
                                         "are written over it.",
                                         settings_path().string(), kept_path.string())));

        // Later saves never touch the copy.
        settings.count->current_value = 8;
        EXPECT_TRUE(repository.save(_folder.path()));
        EXPECT_EQ(read_file_bytes(kept_path), corrupt_text);
    }

    TEST_F(setting_repository_test, save_on_change_saves_at_once_after_load_only)
    {
        test_settings settings;
        settings.volume->save_on_change = true;
        setting_repository repository(nullptr);
        settings.register_all(repository);
        handler_recorder recorder(error_handler_result::skip, true);

        // Not before the repository is loaded, and not while it loads.
        settings.volume->set_from_string("0.75");
        repository.load(_folder.path());
        EXPECT_FALSE(std::filesystem::exists(settings_path()));

        // Not for a setting without the flag.
        settings.count->set_from_string("8");
        EXPECT_FALSE(std::filesystem::exists(settings_path()));

        settings.volume->set_from_string("0.25");
        EXPECT_NE(read_file_bytes(settings_path()).find("\"a.count\": 8"), std::string::npos);
        EXPECT_NE(read_file_bytes(settings_path()).find("\"z.volume\": 0.250"), std::string::npos);
        EXPECT_EQ(read_file_bytes(versions_path()), default_versions_text);
    }

    TEST_F(setting_repository_test, a_failed_write_retries_with_warnings_and_keeps_the_old_file)
    {
        test_settings settings;
        setting_repository repository(nullptr);
        settings.register_all(repository);
        handler_recorder recorder(error_handler_result::skip, true);
        repository.load(_folder.path());
        repository.save(_folder.path());
        const std::string saved = read_file_bytes(settings_path());

        // Nothing can be created where the temporary file goes.
        std::filesystem::create_directories(_folder / "settings" / "settings.json.tmp" / "blocked");
        settings.count->current_value = 77;
        recorder.clear();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(repository.save(_folder.path()));
        const auto elapsed = std::chrono::steady_clock::now() - start;

        const std::string path = settings_path().string();
        std::vector<std::string> warnings;
        for (const std::string& line : recorder.log_texts())
        {
            if (line.starts_with("WARNING"))
            {
                warnings.push_back(line);
            }
        }
        EXPECT_EQ(warnings,
                  (std::vector<std::string>{
                      "WARNING: Failed to open settings file '" + path + "' (create_write). Attempt 1 / 3. Sleeping...",
                      "WARNING: Failed to open settings file '" + path + "' (create_write). Attempt 2 / 3. Sleeping...",
                      "WARNING: Failed to open settings file '" + path + "' (create_write) after 3 attempts.",
                  }));
        EXPECT_GE(elapsed, std::chrono::milliseconds(1900));
        EXPECT_EQ(read_file_bytes(settings_path()), saved);
        // The other file is written all the same.
        EXPECT_EQ(read_file_bytes(versions_path()), default_versions_text);
    }

    TEST_F(setting_repository_test, registration_rules)
    {
        setting_repository repository(nullptr);
        handler_recorder recorder(error_handler_result::skip, true);
        repository.add_setting(make_shared_bool_setting("", false));
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"!setting->get_name().empty()"});
        repository.load(_folder.path());
        recorder.clear();
        repository.add_setting(make_shared_bool_setting("late", false));
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"!is_loaded()"});
    }

    TEST_F(setting_repository_test, settings_outliving_the_repository_do_not_call_it)
    {
        test_settings settings;
        settings.count->save_on_change = true;
        {
            setting_repository repository(nullptr);
            settings.register_all(repository);
            handler_recorder recorder(error_handler_result::skip, true);
            repository.load(_folder.path());
        }
        settings.count->set_from_string("3");
        EXPECT_FALSE(std::filesystem::exists(settings_path()));
    }
} // namespace velk

namespace velk
{
    TEST(setting_repository, pairs_and_colours_in_the_file)
    {
        velk::testing::temp_folder folder;
        velk::testing::handler_recorder recorder(error_handler_result::skip, true);
        {
            auto size = make_shared_int2_setting("window.size", {1280, 720});
            auto tint = make_shared_color_setting("tint", {1.0f, 0.5f, 0.0f, 1.0f});
            setting_repository repository(nullptr);
            repository.add_setting(size);
            repository.add_setting(tint);
            repository.load(folder.path());
            size->current_value = {800, -600};
            repository.save(folder.path());
        }
        EXPECT_EQ(velk::testing::read_file_bytes(folder / "settings" / "settings.json"),
                  "{\n    \"tint\": \"ffff8000\",\n    \"window.size\": [800, -600]\n}");

        auto size = make_shared_int2_setting("window.size", {1280, 720});
        auto tint = make_shared_color_setting("tint", {1.0f, 0.5f, 0.0f, 1.0f});
        setting_repository repository(nullptr);
        repository.add_setting(size);
        repository.add_setting(tint);
        velk::testing::write_file_bytes(folder / "settings" / "settings.json",
                                        "{\"tint\": \"#102030\", \"window.size\": [800, -600]}");
        repository.load(folder.path());
        EXPECT_EQ(size->current_value, (int2{800, -600}));
        EXPECT_EQ(tint->to_string(), "ff102030");
        EXPECT_TRUE(recorder.alert_texts().empty());
    }
} // namespace velk

namespace velk
{
    TEST(setting_repository, enumerations_travel_by_name)
    {
        velk::testing::temp_folder folder;
        velk::testing::handler_recorder recorder(error_handler_result::skip, true);
        auto group = std::make_shared<enum_setting<sound_channel_group>>("group", sound_channel_group::music);
        {
            setting_repository repository(nullptr);
            repository.add_setting(group);
            repository.load(folder.path());
            group->current_value = sound_channel_group::movie;
            repository.save(folder.path());
        }
        EXPECT_EQ(velk::testing::read_file_bytes(folder / "settings" / "settings.json"),
                  "{\n    \"group\": \"movie\"\n}");

        velk::testing::write_file_bytes(folder / "settings" / "settings.json", "{\"group\": \"loud\"}");
        setting_repository repository(nullptr);
        repository.add_setting(group);
        repository.load(folder.path());
        EXPECT_EQ(group->current_value, sound_channel_group::music);
        const std::vector<std::string> logs = recorder.log_texts();
        EXPECT_NE(std::find(logs.begin(), logs.end(), "WARNING: Failed to read setting. name='group'"), logs.end());
    }
} // namespace velk
