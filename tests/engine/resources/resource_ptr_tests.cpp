#include "engine/resources/resource_ptr.h"
#include "support/handler_recorder.h"
#include "tests/engine/resources/text_resource_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::text_resource;

        using resource_ptr_test = velk::testing::text_resource_fixture;
    } // namespace

    TEST_F(resource_ptr_test, names_with_extension_or_folder_part_share_one_loaded_object)
    {
        const resource_ptr<text_resource> bare = make_ptr("note");
        const resource_ptr<text_resource> with_extension = make_ptr("note.txt");
        const resource_ptr<text_resource> with_folder = make_ptr("texts\\sub/note");

        text_resource* loaded = bare.get();
        EXPECT_EQ(loaded->text, "mod note");
        EXPECT_EQ(loaded->address.path, folders.path("mod_a/texts/note.md"));
        EXPECT_EQ(with_extension.get(), loaded);
        EXPECT_EQ(with_folder.get(), loaded);
        EXPECT_EQ(factory.load_count, 1);
        EXPECT_EQ(bare->text, "mod note");
    }

    TEST_F(resource_ptr_test, unloading_bumps_the_version_and_pointers_resolve_again)
    {
        resource_ptr<text_resource> note = make_ptr("note");
        const resource_ptr<text_resource> copy_before = note;
        EXPECT_TRUE(note.refresh());
        EXPECT_FALSE(note.refresh());
        EXPECT_EQ(factory.get_version(), 0u);

        folders.write("mod_a/texts/note.md", "changed on disk");
        EXPECT_EQ(note.get()->text, "mod note");
        factory.unload_all();
        EXPECT_EQ(factory.get_version(), 1u);
        EXPECT_EQ(factory.unloaded, std::vector<std::string>{"note"});

        EXPECT_EQ(note.get()->text, "changed on disk");
        EXPECT_EQ(copy_before.get(), note.get());
        EXPECT_EQ(factory.load_count, 2);
        EXPECT_FALSE(note.refresh());

        factory.unload_all();
        factory.unload_all();
        EXPECT_EQ(factory.get_version(), 3u);
        EXPECT_TRUE(note.refresh());
    }

    TEST_F(resource_ptr_test, set_resolves_at_once_unless_the_id_is_empty)
    {
        resource_ptr<text_resource> ptr;
        EXPECT_FALSE(ptr.has_id());
        ptr.set(resource_id());
        EXPECT_EQ(factory.load_count, 0);
        EXPECT_FALSE(ptr.has_id());

        ptr.set(resource_id("note"));
        EXPECT_TRUE(ptr.has_id());
        EXPECT_EQ(factory.load_count, 1);
        EXPECT_FALSE(ptr.refresh());
    }

    TEST_F(resource_ptr_test, getting_an_empty_pointer_is_reported_and_then_resolved)
    {
        handler_recorder recorder;
        const resource_ptr<text_resource> empty = make_ptr("");
        text_resource* loaded = empty.get();
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(loaded->address.empty());
        EXPECT_EQ(recorder.alert_texts(),
                  std::vector<std::string>{
                      "Attempting to get an empty resource. This is most likely due to either a missing "
                      "serialization, or serialized value was an empty string. This is allowed but client code "
                      "should be accounting for it explicitly with a has_id() branch.\n\nsource = test"});
        EXPECT_TRUE(recorder.assert_texts().empty());
    }

    TEST_F(resource_ptr_test, a_missing_file_is_reported_once_and_loading_goes_on)
    {
        handler_recorder recorder;
        const resource_ptr<text_resource> first = make_ptr("ghost");
        const resource_ptr<text_resource> second = make_ptr("ghost.txt");
        EXPECT_TRUE(first.get()->address.empty());
        EXPECT_EQ(second.get(), first.get());
        const std::vector<std::string> alerts = recorder.alert_texts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].rfind("text not found : ghost\n\nReferenced by: test\n\nResolved as:\n", 0), 0u);
    }

    TEST_F(resource_ptr_test, an_unreadable_file_is_reported_once_and_loading_goes_on)
    {
        // A folder where the file should be: found, but it cannot be opened.
        std::filesystem::create_directories(folders.root() / "mod_b/texts/broken.txt");
        handler_recorder recorder;
        const resource_ptr<text_resource> broken = make_ptr("broken");
        const resource_ptr<text_resource> again = make_ptr("broken.txt");
        EXPECT_EQ(broken.get()->text, "");
        EXPECT_EQ(again.get(), broken.get());
        EXPECT_EQ(recorder.alert_texts(),
                  std::vector{"Open file failed. path='" + folders.path("mod_b/texts/broken.txt").string() +
                              "' mode=open_read"});
        EXPECT_EQ(make_ptr("note").get()->text, "mod note");
    }

    TEST_F(resource_ptr_test, without_a_factory_resolving_ends_the_program)
    {
        resource_ptr<text_resource>::s_factory = nullptr;
        const resource_ptr<text_resource> note = make_ptr("note");
        EXPECT_DEATH(
            {
                get_assert_failed_handler() = [](const char*, u32, const char* expression, const char*) {
                    std::fprintf(stderr, "assertion: %s\n", expression);
                    return error_handler_result::skip;
                };
                note.get();
            },
            "assertion: s_factory != nullptr");
        resource_ptr<text_resource>::s_factory = &factory;
    }
} // namespace velk
