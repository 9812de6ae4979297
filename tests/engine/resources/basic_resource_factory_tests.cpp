#include "engine/io/file_watching/file_change_watcher.h"
#include "engine/resources/basic_resource_factory.h"
#include "support/handler_recorder.h"
#include "support/wait_until.h"
#include "tests/engine/resources/resource_test_folders.h"
#include "tests/engine/resources/text_resource_factory.h"
#include "tests/engine/resources/text_resource_fixture.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::resource_test_folders;
        using velk::testing::text_resource;
        using velk::testing::text_resource_factory;
        using velk::testing::wait_until;

        using basic_resource_factory_test = velk::testing::text_resource_fixture;
    } // namespace

    TEST(basic_resource_factory, keys_are_the_stem_of_the_last_part_of_the_id)
    {
        const std::pair<const char*, const char*> cases[] = {{"unit", "unit"},
                                                             {"unit.png", "unit"},
                                                             {"a\\b/unit.x.y", "unit.x"},
                                                             {"c:unit.dds", "unit"},
                                                             {".cfg", ".cfg"},
                                                             {"..", ".."},
                                                             {"a.", "a"},
                                                             {"", ""}};
        for (const auto& [id, key] : cases)
        {
            EXPECT_EQ(detail::make_resource_key(resource_id(id)), key) << id;
        }
    }

    TEST_F(basic_resource_factory_test, other_params_for_a_loaded_id_are_reported_and_the_first_object_wins)
    {
        factory.check_params = true;
        const int first = 1;
        const int second = 2;
        text_resource* loaded = factory.get_resource(resource_id("note"), &first);
        EXPECT_EQ(factory.get_resource(resource_id("note"), &first), loaded);

        handler_recorder recorder;
        EXPECT_EQ(factory.get_resource(resource_id("note.txt"), &second), loaded);
        EXPECT_EQ(factory.get_resource(resource_id("note"), &second), loaded);
        EXPECT_EQ(recorder.alert_texts(),
                  (std::vector<std::string>{"Inconsistent params for note.txt", "Inconsistent params for note"}));
        EXPECT_EQ(loaded->params, 1);
        EXPECT_EQ(factory.load_count, 1);

        // Factories without parameters must not be asked to compare them.
        factory.check_params = false;
        recorder.clear();
        factory.get_resource(resource_id("note"), &first);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
    }

    TEST_F(basic_resource_factory_test, check_id_answers_through_the_callback_without_a_report)
    {
        std::vector<std::string> errors;
        const auto on_error = [&](std::string_view error) { errors.emplace_back(error); };
        EXPECT_TRUE(factory.check_id(resource_id("folder\\note"), on_error));
        EXPECT_FALSE(factory.check_id(resource_id("ghost", "units/a.unit"), on_error));
        EXPECT_FALSE(factory.check_id(resource_id("../note"), on_error));
        EXPECT_EQ(errors, (std::vector<std::string>{"text does not exist : ghost", "text does not exist : ../note"}));
        EXPECT_EQ(factory.load_count, 0);
    }

    TEST_F(basic_resource_factory_test, lists_ids_and_describes_its_files_for_editors)
    {
        folders.write("mod_b/texts/readme.md", "");
        folders.write("mod_b/texts/image.png", "");
        std::vector<std::string> ids;
        for (const resource_id& id : factory.get_all_ids())
        {
            ids.push_back(id.get_text());
        }
        EXPECT_EQ(ids, (std::vector<std::string>{"note", "readme"}));

        const std::unique_ptr<resource_factory_file_browser> browser = factory.create_file_browser();
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(browser->initial_folder(), folders.path("base") / "texts");
        const std::vector<file_dialog_filter> filters = browser->filters();
        ASSERT_EQ(filters.size(), 1u);
        EXPECT_EQ(filters[0].description, u"text (*.txt*.md)");
        EXPECT_EQ(filters[0].pattern, u"*.txt*.md");
        EXPECT_EQ(browser->default_extension(), "txt");
        EXPECT_EQ(factory.get_watched_folders(),
                  (std::vector<std::filesystem::path>{folders.path("base") / "texts", folders.path("mod_a") / "texts",
                                                      folders.path("mod_b") / "texts"}));
    }

    TEST_F(basic_resource_factory_test, keeps_the_files_each_resource_depends_on_until_it_unloads)
    {
        folders.write("base/texts/page.txt", "include parts\\header.txt\nbody");
        folders.write("base/texts/header.txt", "head");
        text_resource* page = factory.get_resource(resource_id("page"), nullptr);
        EXPECT_EQ(page->text, "include parts\\header.txt\nbody|head");
        ASSERT_EQ(page->dependencies.size(), 1u);
        EXPECT_EQ(page->dependencies[0].path, folders.path("base/texts/header.txt"));
        factory.unload_all();

        // A resource whose dependency entry went missing is a broken factory.
        page = factory.get_resource(resource_id("page"), nullptr);
        page->dependencies.push_back(
            resource_address(resource_provider_type::base_folder, folders.path("base/texts/never_added.txt")));
        handler_recorder recorder;
        factory.unload_all();
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"iter != std::end(dst)"});
    }

    TEST(basic_resource_factory, must_be_unloaded_before_it_goes)
    {
        resource_test_folders folders;
        resource_system resources(nullptr);
        resources.set_providers(folders.providers());
        handler_recorder recorder;
        {
            text_resource_factory factory(resources);
            factory.get_resource(resource_id("ghost"), nullptr);
            recorder.clear();
        }
        // The destructor's report comes first; the map then frees its objects.
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_resource_map.empty()"});
    }

    TEST_F(basic_resource_factory_test, files_changed_on_disk_reload_in_place)
    {
        folders.write("base/texts/page.txt", "include header.txt\nbody");
        folders.write("base/texts/header.txt", "head");
        folders.write("mod_a/texts/other.txt", "other");
        text_resource* note = factory.get_resource(resource_id("note"), nullptr);
        text_resource* page = factory.get_resource(resource_id("page"), nullptr);
        text_resource* other = factory.get_resource(resource_id("other"), nullptr);

        std::vector<std::string> handled;
        resources.add_resource_file_changed_handler(
            1, [&](const std::filesystem::path& path) { handled.push_back(path.filename().string()); });

        file_change_watcher watcher;
        factory.get_file_change_watcher_hook().set_enabled(true);
        watcher.watch(factory.get_file_change_watcher_hook(), factory.get_watched_folders());

        folders.write("mod_a/texts/note.md", "edited note");
        EXPECT_TRUE(wait_until([&] {
            factory.process_file_changes();
            return note->text == "edited note";
        }));
        // A file the page was built from reloads the page.
        folders.write("base/texts/header.txt", "new head");
        EXPECT_TRUE(wait_until([&] {
            factory.process_file_changes();
            return page->text == "include header.txt\nbody|new head";
        }));

        EXPECT_EQ(factory.get_resource(resource_id("note"), nullptr), note);
        EXPECT_EQ(factory.get_version(), 0u);
        EXPECT_EQ(note->reload_count, 1);
        EXPECT_EQ(page->reload_count, 1);
        EXPECT_EQ(other->reload_count, 0);
        EXPECT_EQ(factory.load_count, 3);
        EXPECT_EQ(handled, (std::vector<std::string>{"note.md", "header.txt"}));

        watcher.unwatch(factory.get_file_change_watcher_hook());
        resources.remove_resource_file_changed_handler(1);
    }
} // namespace velk
