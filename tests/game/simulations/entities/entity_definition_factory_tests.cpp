#include "engine/localization/localized_text_factory.h"
#include "engine/resources/resource_system.h"
#include "game/simulations/entities/entity_definition_reloaded_handler.h"
#include "support/handler_recorder.h"
#include "tests/engine/resources/resource_test_folders.h"
#include "tests/game/simulations/entities/sample_definition.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using ::testing::HasSubstr;
        using velk::testing::handler_recorder;
        using velk::testing::resource_test_folders;
        using velk::testing::sample_definition;
        using velk::testing::sample_definition_factory;

        struct counting_reloaded_handler final : entity_definition_reloaded_handler
        {
            void handle_entity_definition_reloaded(entity_definition& definition) override
            {
                reloaded.push_back(&definition);
            }
            std::vector<entity_definition*> reloaded;
        };

        class entity_definition_factory_test : public ::testing::Test
        {
          protected:
            entity_definition_factory_test()
            {
                resources.set_providers(folders.providers());
                sample_definition::s_checked_factory = &factory;
            }
            ~entity_definition_factory_test() override
            {
                sample_definition::s_checked_factory = nullptr;
                factory.unload_all();
            }

            void write_sample(const std::string& provider, const std::string& id, const std::string& json)
            {
                folders.write(provider + "/entities/" + id + ".sample", json);
            }

            void load()
            {
                factory.load_all();
                factory.run_post_load_passes();
            }

            std::vector<std::string> loaded_ids()
            {
                std::vector<std::string> ids;
                for (const resource_id& id : factory.get_all_ids())
                {
                    ids.push_back(id.get_text());
                }
                return ids;
            }

            resource_test_folders folders;
            resource_system resources{nullptr};
            sample_definition_factory factory{resources, nullptr, nullptr, velk::testing::make_sample_params()};
        };
    } // namespace

    TEST_F(entity_definition_factory_test, merges_the_manifests_of_every_provider)
    {
        folders.write("base/entities/sample.entity_manifest", R"({"ids": ["b", "a"]})");
        folders.write("mod_a/entities/sample.entity_manifest", R"({"ids": ["b", "c"]})");
        write_sample("base", "a", R"({"name": "base a"})");
        write_sample("base", "b", R"({"name": "base b"})");
        write_sample("mod_b", "b", R"({"name": "mod b"})");
        write_sample("mod_a", "c", R"({"name": "mod c"})");

        handler_recorder recorder;
        load();

        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        EXPECT_EQ(recorder.alert_texts()[0], "Duplicate id found in entity manifest. manifest='[" +
                                                 folders.path("mod_a/entities/sample.entity_manifest").string() +
                                                 "]' , id='b'");
        EXPECT_EQ(loaded_ids(), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(factory.get_definition(resource_id("b")).name, "mod b");
        // Indices follow the manifests' order, not the ids'.
        EXPECT_EQ(factory.get_definition(resource_id("b")).get_index().value(), 0u);
        EXPECT_EQ(factory.get_definition(resource_id("a")).get_index().value(), 1u);
        EXPECT_EQ(factory.get_definition_by_index(entity_definition_index(2)),
                  &factory.get_definition(resource_id("c")));
        EXPECT_EQ(factory.get_version(), 3u);
    }

    TEST_F(entity_definition_factory_test, an_overwriting_manifest_replaces_the_earlier_ids)
    {
        folders.write("base/entities/sample.entity_manifest", R"({"ids": ["a", "b"]})");
        folders.write("mod_a/entities/sample.entity_manifest", R"({"ids": ["b", "c"], "overwrite_ids": true})");
        for (const char* id : {"a", "b", "c"})
        {
            write_sample("base", id, "{}");
        }

        load();

        EXPECT_EQ(loaded_ids(), (std::vector<std::string>{"b", "c"}));
    }

    TEST_F(entity_definition_factory_test, reads_the_binary_twin_before_the_text_file)
    {
        folders.write("base/entities/sample.entity_manifest", R"({"ids": ["ship"]})");
        write_sample("base", "ship", R"({"name": "text", "value": 3})");
        {
            sample_definition twin(resource_id("ship"), {});
            twin.name = "binary";
            twin.value = 4;
            twin.track = planet_track_type::mining;
            factory.save_definition(twin, folders.path("base/entities") / "ship.sample_bin");
        }

        load();

        const sample_definition& ship = factory.get_definition(resource_id("ship"));
        EXPECT_EQ(ship.name, "binary");
        EXPECT_EQ(ship.value, 4u);
        EXPECT_EQ(ship.track, planet_track_type::mining);
        EXPECT_EQ(ship.get_address().path, folders.path("base/entities/ship.sample_bin"));
    }

    TEST_F(entity_definition_factory_test, checksum_weights_the_definitions_by_their_place_in_id_order)
    {
        folders.write("base/entities/sample.entity_manifest", R"({"ids": ["c", "a", "b"]})");
        write_sample("base", "a", R"({"value": 0})");
        write_sample("base", "b", R"({"value": 5})");
        write_sample("base", "c", R"({"value": 7})");

        EXPECT_EQ(factory.get_checksum(), 0u);
        load();
        EXPECT_EQ(factory.get_checksum(), 1u * 1u + 5u * 2u + 7u * 3u);

        factory.unload_all();
        EXPECT_EQ(factory.get_checksum(), 0u);
        EXPECT_TRUE(factory.get_all_ids().empty());
    }

    TEST_F(entity_definition_factory_test, missing_ids_get_the_fallback_which_never_passes_for_a_stored_definition)
    {
        folders.write("base/entities/sample.entity_manifest", R"({"ids": ["here", "gone"]})");
        write_sample("base", "here", R"({"value": 1})");

        handler_recorder recorder;
        load();
        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        EXPECT_THAT(recorder.alert_texts()[0], HasSubstr("sample_definition not found : gone"));
        recorder.clear();

        sample_definition& fallback = factory.get_definition(resource_id("gone", "a unit file"));
        sample_definition& again = factory.get_definition(resource_id(""));
        EXPECT_EQ(&fallback, &again);
        EXPECT_EQ(recorder.alert_texts(),
                  (std::vector<std::string>{"sample_definition not found. id='gone' source='a unit file'",
                                            "sample_definition id empty. source=''"}));
        EXPECT_EQ(fallback.value, 0u);
        EXPECT_TRUE(fallback.get_address().empty());

        // The fallback's index lies outside the stored range, and a look-up by
        // that index (or any other outside it) finds nothing.
        ASSERT_TRUE(fallback.has_index());
        EXPECT_GE(fallback.get_index().value(), factory.get_entity_definition_count());
        EXPECT_EQ(factory.get_definition_by_index(fallback.get_index()), nullptr);
        EXPECT_EQ(factory.get_definition_by_index(entity_definition_index(1)), nullptr);
        EXPECT_EQ(factory.get_definition_by_index(entity_definition_index()), nullptr);
        EXPECT_EQ(factory.get_definition_by_index(entity_definition_index(0)),
                  &factory.get_definition(resource_id("here")));

        // A further detached definition takes yet another index.
        std::unique_ptr<entity_definition> detached = factory.load_detached_definition("here");
        ASSERT_NE(detached, nullptr);
        EXPECT_NE(detached->get_index(), fallback.get_index());
        EXPECT_GE(detached->get_index().value(), factory.get_entity_definition_count());
    }

    TEST_F(entity_definition_factory_test, check_id_names_the_type_the_id_and_its_source)
    {
        folders.write("base/entities/sample.entity_manifest", R"({"ids": ["a"]})");
        write_sample("base", "a", "{}");
        load();

        std::vector<std::string> errors;
        const auto add_error = [&errors](std::string_view error) { errors.emplace_back(error); };
        EXPECT_TRUE(factory.check_id(resource_id("a"), add_error));
        EXPECT_FALSE(factory.check_id(resource_id("", "ability x"), add_error));
        EXPECT_FALSE(factory.check_id(resource_id("b", "ability y"), add_error));
        EXPECT_EQ(errors, (std::vector<std::string>{"empty sample_definition id. source=ability x",
                                                    "sample_definition with id 'b' does not exist. source=ability y"}));
    }

    TEST_F(entity_definition_factory_test, bad_files_are_reported_with_their_id_and_field_and_the_rest_loads)
    {
        // Each report names the file (whose stem is the id) and the field; a
        // syntax error has no field, so its report gives the offset.
        struct bad_file
        {
            std::string id;
            std::string json;
            std::string report; // "{}" stands for the file's path
        };
        const std::vector<bad_file> bad_files = {
            {"syntax", R"({"value": 1,)",
             "json read errors in '{}'.\n\njson parsing failed!\nMissing a name for object member.\nline=0\noffset=12"},
            {"wrong_type", R"({"value": "many"})",
             "json read errors in '{}'.\n\nvalue is not of expected type. key=value expected_type=uint_type"},
            {"unknown_name", R"({"track": "farming", "value": 4})",
             "json read errors in '{}'.\n\nfailed to parse \"farming\". key=track"},
            {"dangling", R"({"other": "nowhere"})",
             "Found errors for [{}]\n\n- other: sample_definition with id 'nowhere' does not exist. source={} : \n"},
        };
        std::string ids = R"("good")";
        std::vector<std::string> expected_reports;
        for (const bad_file& file : bad_files)
        {
            write_sample("base", file.id, file.json);
            ids += ", \"" + file.id + "\"";
            const std::string path = folders.path("base/entities/" + file.id + ".sample").string();
            expected_reports.push_back(fmt::format(fmt::runtime(file.report), path, path));
        }
        write_sample("base", "good", R"({"name": "fine", "value": 2, "other": "syntax"})");
        folders.write("base/entities/sample.entity_manifest", "{\"ids\": [" + ids + "]}");

        handler_recorder recorder;
        load();

        EXPECT_EQ(recorder.alert_texts(), expected_reports);
        // Every file is loaded with what could be read; the good one is whole.
        EXPECT_EQ(factory.get_entity_definition_count(), 5u);
        EXPECT_EQ(factory.get_definition(resource_id("good")).name, "fine");
        EXPECT_EQ(factory.get_definition(resource_id("syntax")).value, 0u);
        EXPECT_EQ(factory.get_definition(resource_id("wrong_type")).value, 0u);
        // An unknown name keeps the default, and the fields after it are read.
        EXPECT_EQ(factory.get_definition(resource_id("unknown_name")).track, planet_track_type::defense);
        EXPECT_EQ(factory.get_definition(resource_id("unknown_name")).value, 4u);
        // In id order; a checksum of 0 counts as 1.
        EXPECT_EQ(factory.get_checksum(), 1u * 1u + 2u * 2u + 1u * 3u + 4u * 4u + 1u * 5u);
    }

    TEST_F(entity_definition_factory_test, a_changed_file_reloads_in_place)
    {
        folders.write("base/entities/sample.entity_manifest", R"({"ids": ["a", "b"]})");
        write_sample("base", "a", R"({"value": 1})");
        {
            sample_definition twin(resource_id("b"), {});
            twin.value = 2;
            factory.save_definition(twin, folders.path("base/entities") / "b.sample_bin");
        }
        load();
        counting_reloaded_handler handler;
        factory.add_entity_definition_reloaded_handler(handler);
        factory.set_file_watching_enabled(true);

        sample_definition* a = &factory.get_definition(resource_id("a"));
        resource_ptr<sample_definition>::s_factory = &factory;
        resource_ptr<sample_definition> pointer;
        pointer.set(resource_id("a"));
        const u32 version = factory.get_version();

        write_sample("base", "a", R"({"value": 10, "name": "edited"})");
        {
            sample_definition twin(resource_id("b"), {});
            twin.value = 20;
            factory.save_definition(twin, folders.path("base/entities") / "b.sample_bin");
        }
        handler_recorder recorder(error_handler_result::skip, true);
        factory.get_engine().get_file_change_watcher_hook().add_changed_path(folders.path("base/entities/a.sample"));
        factory.get_engine().get_file_change_watcher_hook().add_changed_path(
            folders.path("base/entities/b.sample_bin"));
        // The other files of the watched folder: a manifest and a file of
        // another type with the same stem are none of this factory's
        // business; a file of its type that no manifest lists is a warning.
        for (const char* other : {"sample.entity_manifest", "a.unit_skin", "new.sample"})
        {
            factory.get_engine().get_file_change_watcher_hook().add_changed_path(folders.path("base/entities") / other);
        }
        factory.process_file_changes();

        EXPECT_EQ(&factory.get_definition(resource_id("a")), a);
        EXPECT_EQ(pointer.get(), a);
        EXPECT_EQ(a->value, 10u);
        EXPECT_EQ(a->name, "edited");
        // The binary twin is read again as binary data.
        EXPECT_EQ(factory.get_definition(resource_id("b")).value, 20u);
        EXPECT_EQ(factory.get_version(), version);
        EXPECT_EQ(factory.get_checksum(), 10u * 1u + 20u * 2u);
        EXPECT_EQ(handler.reloaded, (std::vector<entity_definition*>{a, &factory.get_definition(resource_id("b"))}));
        EXPECT_TRUE(recorder.alert_texts().empty());
        const std::vector<std::string> logs = recorder.log_texts();
        EXPECT_NE(std::find(logs.begin(), logs.end(), "Reloading existing entity_definition : a"), logs.end());
        EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                                [](const std::string& log) { return log.starts_with("WARNING: "); }),
                  1);
        EXPECT_NE(std::find(logs.begin(), logs.end(),
                            "WARNING: No loaded sample_definition for changed file : " +
                                (folders.path("base/entities") / "new.sample").string()),
                  logs.end());

        resource_ptr<sample_definition>::s_factory = nullptr;
        factory.remove_entity_definition_reloaded_handler(handler);
    }

    TEST_F(entity_definition_factory_test, file_watching_is_switched_once)
    {
        factory.set_file_watching_enabled(false);
        handler_recorder recorder;
        factory.set_file_watching_enabled(true);
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"!_is_enabled.has_value()"}));
    }

    TEST_F(entity_definition_factory_test, detached_definitions_load_from_a_file_and_save_back)
    {
        const std::filesystem::path path = folders.path("loose.sample");
        folders.write("loose.sample", R"({"name": "loose", "track": "mining"})");

        std::unique_ptr<entity_definition> loaded = factory.load_detached_definition_from_file(path);
        ASSERT_NE(loaded, nullptr);
        auto& loose = static_cast<sample_definition&>(*loaded);
        EXPECT_EQ(loose.get_id().get_text(), "loose");
        EXPECT_EQ(loose.name, "loose");
        EXPECT_EQ(loose.get_address().path, path);
        EXPECT_EQ(factory.get_entity_definition_count(), 0u);
        EXPECT_EQ(factory.load_detached_definition_from_file(folders.path("loose.other")), nullptr);

        loose.value = 9;
        EXPECT_TRUE(factory.save_definition(loose, path));
        EXPECT_EQ(velk::testing::read_file_bytes(path),
                  "{\n    \"version\": 0,\n    \"name\": \"loose\",\n    \"value\": 9,\n    \"track\": \"mining\"\n}");

        // A save that cannot be written says so.
        const std::filesystem::path nowhere = folders.path("missing_folder") / "loose.sample";
        handler_recorder recorder;
        EXPECT_FALSE(factory.save_definition(loose, nowhere));
        EXPECT_EQ(recorder.alert_texts(), (std::vector<std::string>{"Failed to save sample_definition 'loose' to '" +
                                                                    nowhere.string() + "'."}));
        EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));
    }

    TEST_F(entity_definition_factory_test, localized_texts_resolve_again_after_every_load_while_the_factory_lives)
    {
        folders.write("base/localized_text/en.localized_text", R"({"ship.name": "Ship"})");
        folders.write("base/entities/sample.entity_manifest", R"({"ids": ["a"]})");
        write_sample("base", "a", "{}");
        localized_text_factory texts(resources);
        {
            sample_definition_factory with_texts(resources, &texts, nullptr, velk::testing::make_sample_params());
            with_texts.load_all();
            const sample_definition& a = with_texts.get_definition(resource_id("a"));
            EXPECT_EQ(a.localized_text_resolutions, 0u);
            with_texts.run_post_load_passes();
            EXPECT_EQ(a.localized_text_resolutions, 1u);
            texts.load("en");
            EXPECT_EQ(a.localized_text_resolutions, 2u);
            with_texts.unload_all();
        }
        // The factory is gone; its hook must not reach it.
        texts.load("en");
    }
} // namespace velk
