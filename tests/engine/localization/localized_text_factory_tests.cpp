#include "engine/localization/localized_text.h"
#include "engine/localization/localized_text_factory.h"
#include "engine/localization/localized_text_prefix_list.h"
#include "engine/resources/resource_ptr.h"
#include "engine/resources/resource_system.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/settings/bool_setting.h"
#include "support/handler_recorder.h"
#include "tests/engine/resources/resource_test_folders.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        std::string to_ascii_text(std::u16string_view text)
        {
            std::string result;
            for (const char16_t c : text)
            {
                result.push_back(c < 0x80 ? static_cast<char>(c) : '?');
            }
            return result;
        }

        class localized_text_factory_test : public ::testing::Test
        {
          protected:
            localized_text_factory_test()
            {
                folders.write("base/localized_text/en.localized_text",
                              "{\"greeting\": \"Hello\", \"shared\": \"Base\", \"lines\": \"One\\\\nTwo\\\\n\","
                              " \"names.b\": \"Bo\"}");
                folders.write("mod_b/localized_text/en.localized_text", "{\"names.a\": \"Al\", \"shared\": \"Mod\"}");
                folders.write("base/localized_text/fr.localized_text", "{\"greeting\": \"Bonjour\"}");
                resources.set_providers(folders.providers());
            }

            std::string text_of(const std::string& id)
            {
                return to_ascii_text(factory.get_text(resource_id(id, "test")));
            }

            velk::testing::resource_test_folders folders;
            resource_system resources{nullptr};
            localized_text_factory factory{resources};
        };
    } // namespace

    TEST_F(localized_text_factory_test, a_later_provider_replaces_texts_and_lists_its_texts_first)
    {
        handler_recorder recorder(error_handler_result::skip, true);
        factory.load("en");
        EXPECT_EQ(factory.get_version(), 1u);
        EXPECT_EQ(text_of("greeting"), "Hello");
        EXPECT_EQ(text_of("shared"), "Mod");
        EXPECT_EQ(text_of("lines"), "One\nTwo\n");
        EXPECT_EQ(text_of(""), "");

        EXPECT_EQ(to_ascii_text(factory.get_text_by_index(0).get_text()), "Al");
        EXPECT_EQ(to_ascii_text(factory.get_text_by_index(1).get_text()), "Mod");
        EXPECT_EQ(factory.find_text_indices_by_prefix("names."), (std::vector<u64>{0, 4}));

        localized_text_prefix_list list;
        json_string_reader json("{\"names\": {\"id_prefix\": \"names.\"}}", false);
        json.get_serializer().get_reader().begin_object("names");
        serialize(json.get_serializer(), list);
        json.get_serializer().get_reader().end_object();
        EXPECT_EQ(list.id_prefix, "names.");
        EXPECT_FALSE(list.text_indices.has_value());
        list.resolve(factory);
        EXPECT_EQ(list.text_indices, (std::vector<u64>{0, 4}));

        EXPECT_TRUE(recorder.alert_texts().empty());
        recorder.clear();
        EXPECT_EQ(to_ascii_text(factory.get_text_by_index(5).get_text()), "");
        EXPECT_EQ(recorder.assert_texts(),
                  std::vector<std::string>{"index < _localized_texts_from_file_vector.size()"});
    }

    TEST_F(localized_text_factory_test, unknown_ids_are_reported_once_per_load)
    {
        factory.load("en");
        handler_recorder recorder(error_handler_result::skip, true);
        EXPECT_EQ(text_of("missing"), "???");
        EXPECT_EQ(text_of("missing"), "???");
        EXPECT_EQ(recorder.alert_texts(),
                  std::vector<std::string>{"No localized_text found for id='missing'\nreferenced by : 'test'"});

        // Another language only logs it.
        factory.load("fr");
        recorder.clear();
        EXPECT_EQ(text_of("greeting"), "Bonjour");
        EXPECT_EQ(text_of("missing"), "???");
        EXPECT_TRUE(recorder.alert_texts().empty());
        const std::vector<std::string> logs = recorder.log_texts();
        EXPECT_NE(
            std::find(logs.begin(), logs.end(), "No localized_text found for id='missing'\nreferenced by : 'test'"),
            logs.end());
    }

    TEST_F(localized_text_factory_test, a_language_without_files_falls_back_to_english)
    {
        handler_recorder recorder(error_handler_result::skip, true);
        factory.load("de");
        EXPECT_EQ(factory.get_language(), "de");
        EXPECT_EQ(text_of("greeting"), "Hello");
        const std::vector<std::string> logs = recorder.log_texts();
        EXPECT_NE(
            std::find(logs.begin(), logs.end(), "Failed to find language files for 'de'. Falling back to 'en'..."),
            logs.end());

        factory.load("");
        EXPECT_EQ(factory.get_language(), "en");
        EXPECT_EQ(recorder.log_texts().back().rfind("Loading localized_text", 0), 0u);
        EXPECT_TRUE(recorder.alert_texts().empty());
    }

    TEST_F(localized_text_factory_test, resource_pointers_follow_loads_and_the_debug_switch)
    {
        handler_recorder recorder(error_handler_result::skip, true);
        resource_ptr<localized_text>::s_factory = &factory;
        std::vector<int> calls;
        factory.add_file_change_hook([&] { calls.push_back(1); });
        factory.add_file_change_hook([&] { calls.push_back(2); });
        factory.load("en");
        EXPECT_EQ(calls, (std::vector<int>{1, 2}));

        resource_ptr<localized_text> greeting;
        greeting.set_id(resource_id("greeting", "test"));
        resource_ptr<localized_text> literal;
        literal.set_id(resource_id(":Plain words", "test"));
        EXPECT_EQ(to_ascii_text(greeting->get_text()), "Hello");
        EXPECT_EQ(to_ascii_text(literal->get_text()), "Plain words");

        // Ids in place of texts, without a reload.
        factory.get_force_text_to_be_ids_setting()->set_from_string("true");
        EXPECT_EQ(to_ascii_text(greeting->get_text()), "greeting");
        factory.get_force_text_to_be_ids_setting()->set_from_string("false");
        EXPECT_EQ(to_ascii_text(greeting->get_text()), "Hello");

        const u32 version = factory.get_version();
        factory.unload();
        EXPECT_EQ(factory.get_version(), version + 1);
        factory.load("en");
        EXPECT_EQ(to_ascii_text(greeting->get_text()), "Hello");

        factory.get(resource_id("greeting"), &version);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"opaque_params == nullptr"});
        EXPECT_TRUE(recorder.alert_texts().empty());
        resource_ptr<localized_text>::s_factory = nullptr;
    }

    TEST_F(localized_text_factory_test, values_that_are_not_texts_are_reported_by_the_reader)
    {
        // Numbers of any size and nesting of any depth are values like others:
        // the texts after them still load.
        folders.write("mod_a/localized_text/en.localized_text",
                      "{\"number\": 5, \"huge\": 1e400, \"deep\": " + std::string(200000, '[') +
                          std::string(200000, ']') + ", \"word\": \"fine\"}");
        handler_recorder recorder(error_handler_result::skip, true);
        factory.load("en");
        EXPECT_EQ(text_of("word"), "fine");
        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        for (const char* key : {"number", "huge", "deep"})
        {
            EXPECT_NE(recorder.alert_texts()[0].find(fmt::format("value is not of expected type. key={}", key)),
                      std::string::npos)
                << key;
        }
    }

    TEST(localized_text_data, the_shipped_english_texts_load_without_errors)
    {
        resource_system resources(nullptr);
        resources.set_providers(
            {resource_provider(std::filesystem::path(VELK_PROJECT_DIR) / "data", resource_provider_type::base_folder)});
        localized_text_factory factory(resources);
        handler_recorder recorder(error_handler_result::skip, true);
        factory.load("en");
        EXPECT_TRUE(recorder.alert_texts().empty());
        EXPECT_TRUE(recorder.assert_texts().empty());
        EXPECT_EQ(to_ascii_text(factory.get_text(resource_id("settings.sounds.music_volume")).get_text()),
                  "Music Volume");
        EXPECT_EQ(to_ascii_text(factory.get_text(resource_id("settings.reset_to_defaults.description")).get_text()),
                  "Puts every setting back to its default value.\nThis cannot be undone.");
        EXPECT_TRUE(recorder.alert_texts().empty());
    }
} // namespace velk
