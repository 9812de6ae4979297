#include "engine/io/stream.h"
#include "engine/resources/resource_system.h"
#include "support/handler_recorder.h"
#include "tests/engine/resources/resource_test_folders.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::resource_test_folders;

        const std::vector<std::filesystem::path> thing_extensions = {".a", ".b"};

        class resource_system_test : public ::testing::Test
        {
          protected:
            resource_system_test() { resources.set_providers(folders.providers()); }
            ~resource_system_test() override = default;

            std::vector<resource_address> resolve(const std::string& id, bool report_missing = false)
            {
                return resources.resolve_address("thing", "things", thing_extensions, resource_id(id), report_missing);
            }

            std::vector<std::filesystem::path> resolved_paths(const std::string& id)
            {
                std::vector<std::filesystem::path> paths;
                for (const resource_address& address : resolve(id))
                {
                    paths.push_back(address.path);
                }
                return paths;
            }

            resource_test_folders folders;
            resource_system resources{nullptr};
        };
    } // namespace

    TEST_F(resource_system_test, resolves_over_every_provider_and_the_last_one_wins)
    {
        folders.write("base/things/ship.a", "base");
        folders.write("mod_b/things/ship.b", "mod");

        const std::vector<resource_address> addresses = resolve("ship");
        ASSERT_EQ(addresses.size(), 2u);
        EXPECT_EQ(addresses[0].path, folders.path("base/things/ship.a"));
        EXPECT_EQ(addresses[0].provider_type, resource_provider_type::base_folder);
        EXPECT_EQ(addresses[1].path, folders.path("mod_b/things/ship.b"));
        EXPECT_EQ(addresses[1].provider_type, resource_provider_type::mod_folder);

        const resource_address found =
            resources.find_address("thing", "things", thing_extensions, resource_id("ship"), true);
        EXPECT_EQ(found.path, folders.path("mod_b/things/ship.b"));
        EXPECT_EQ(found.to_string(), "[" + folders.path("mod_b/things/ship.b").string() + "]");
    }

    TEST_F(resource_system_test, folder_parts_of_an_id_are_ignored_and_its_extension_is_tried_first)
    {
        folders.write("base/things/ship.a", "");
        folders.write("base/things/ship.b", "");
        folders.write("base/things/ship.json", "");

        const std::vector<std::filesystem::path> ship_a = {folders.path("base/things/ship.a")};
        EXPECT_EQ(resolved_paths("ship"), ship_a);
        EXPECT_EQ(resolved_paths("some\\folder\\ship"), ship_a);
        EXPECT_EQ(resolved_paths("some/folder\\ship"), ship_a);
        // An extension no file has falls back to the type's extensions.
        EXPECT_EQ(resolved_paths("ship.zzz"), ship_a);
        EXPECT_EQ(resolved_paths("folder\\ship.b"), std::vector{folders.path("base/things/ship.b")});
        // The id's own extension names the file even when the type lacks it.
        EXPECT_EQ(resolved_paths("ship.json"), std::vector{folders.path("base/things/ship.json")});
    }

    TEST_F(resource_system_test, a_missing_id_is_reported_with_every_path_tried_only_when_asked)
    {
        {
            handler_recorder recorder;
            EXPECT_TRUE(resolve("ghost").empty());
            EXPECT_TRUE(recorder.alert_texts().empty());
        }
        handler_recorder recorder;
        const resource_id id("dir\\ghost.c", "units/fighter.unit");
        EXPECT_TRUE(resources.resolve_address("thing", "things", thing_extensions, id, true).empty());
        std::string expected = "thing not found : dir\\ghost.c\n\nReferenced by: units/fighter.unit\n\nResolved as:\n";
        for (const char* provider : {"base", "mod_a", "mod_b"})
        {
            for (const char* name : {"ghost.c", "ghost.a", "ghost.b"})
            {
                expected += folders.path(provider).string() + "/things/" + name + "\n";
            }
        }
        EXPECT_EQ(recorder.alert_texts(), std::vector{expected});

        // Without a source the reference line is left out.
        recorder.clear();
        EXPECT_TRUE(resolve("ghost", true).empty());
        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        EXPECT_EQ(recorder.alert_texts()[0].rfind("thing not found : ghost\n\nResolved as:\n", 0), 0u);
    }

    TEST_F(resource_system_test, an_empty_id_is_always_reported)
    {
        handler_recorder recorder;
        EXPECT_TRUE(
            resources.resolve_address("thing", "things", thing_extensions, resource_id("", "gui/main.gui"), false)
                .empty());
        EXPECT_EQ(recorder.alert_texts(),
                  std::vector<std::string>{"resource_id is empty. resource_typename='thing' id_source='gui/main.gui'"});
    }

    TEST_F(resource_system_test, ids_that_could_leave_the_provider_folder_are_not_found)
    {
        folders.write("base/secret.a", "inside the provider, outside the type folder");
        folders.write("outside.a", "outside every provider");
        folders.write("base/things/secret.a", "");
        for (const std::string& id :
             std::vector<std::string>{"..", "../secret", "..\\secret", "things\\..\\..\\outside",
                                      (folders.root() / "outside.a").string(), "\\outside", "C:\\things\\secret"})
        {
            handler_recorder recorder;
            EXPECT_TRUE(resolve(id, true).empty()) << id;
            EXPECT_EQ(recorder.alert_texts(), std::vector{"thing not found : " + id + "\n\nResolved as:\n"}) << id;
        }
        EXPECT_EQ(resolved_paths("folder\\secret"), std::vector{folders.path("base/things/secret.a")});
    }

    TEST_F(resource_system_test, a_folder_that_cannot_be_read_is_reported_and_its_provider_skipped)
    {
        folders.write("base/things/ship.a", "");
        folders.write("base/things/boat.a", "");
        // A folder the system refuses to enter: a link to itself.
        std::filesystem::create_symlink("things", folders.root() / "mod_a/things");

        handler_recorder recorder;
        EXPECT_EQ(resolved_paths("ship"), std::vector{folders.path("base/things/ship.a")});
        const std::vector<std::string> alerts = recorder.alert_texts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].rfind(
                      "Resource file check failed. path='" + folders.path("mod_a").string() + "/things/ship.a' ec=", 0),
                  0u)
            << alerts[0];

        recorder.clear();
        const std::vector<resource_id> ids = resources.get_resource_ids("things", thing_extensions);
        EXPECT_EQ(ids, (std::vector{resource_id("boat"), resource_id("ship")}));
        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        EXPECT_EQ(recorder.alert_texts()[0].rfind(
                      "Resource folder check failed. path='" + folders.path("mod_a").string() + "/things' ec=", 0),
                  0u)
            << recorder.alert_texts()[0];
    }

    TEST_F(resource_system_test, lists_each_id_once_at_its_first_provider)
    {
        folders.write("base/things/b.a", "");
        folders.write("base/things/a.b", "");
        folders.write("base/things/notes.txt", "");
        folders.write("base/things/nested/c.a", "");
        folders.write("mod_b/things/a.a", "");
        folders.write("mod_b/things/d.a", "");

        const std::vector<resource_id> ids = resources.get_resource_ids("things", thing_extensions);
        std::vector<std::string> texts;
        for (const resource_id& id : ids)
        {
            texts.push_back(id.get_text());
            EXPECT_EQ(id.get_hash(), hash_resource_id_text(id.get_text()));
            EXPECT_TRUE(id.get_id_source().empty());
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "d"}));
    }

    TEST_F(resource_system_test, opens_and_reads_whole_files_and_tracks_open_streams)
    {
        folders.write("base/things/ship.a", std::string("hull\0wing", 9));
        folders.write("base/things/empty.a", "");
        const resource_address ship(resource_provider_type::base_folder, folders.path("base/things/ship.a"));

        {
            handler_recorder recorder(error_handler_result::skip, true);
            resources.set_log_opens(true);
            const resource_stream_ptr opened = resources.open(ship);
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(resources.get_open_stream_count(), 1u);
            EXPECT_EQ(stream::read_all(*opened), std::string("hull\0wing", 9));
            EXPECT_EQ(recorder.log_texts(), std::vector{"open '" + ship.path.string() + "' (open_read)"});
            resources.set_log_opens(false);
        }
        EXPECT_EQ(resources.get_open_stream_count(), 0u);

        const byte_buffer bytes = resources.read_all(ship);
        ASSERT_EQ(bytes.data_size, 9u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data.get()), 9), std::string("hull\0wing", 9));
        EXPECT_EQ(
            resources.read_all({resource_provider_type::base_folder, folders.path("base/things/empty.a")}).data_size,
            0u);
        EXPECT_EQ(resources.get_open_stream_count(), 0u);
    }

    TEST_F(resource_system_test, open_failures_give_no_stream)
    {
        handler_recorder recorder;
        const resource_address missing(resource_provider_type::base_folder, folders.path("base/things/gone.a"));
        EXPECT_EQ(resources.open(missing), nullptr);
        EXPECT_EQ(resources.read_all(missing).data, nullptr);
        EXPECT_EQ(recorder.alert_texts(),
                  std::vector<std::string>(2, "Open file failed. path='" + missing.path.string() + "' mode=open_read"));

        EXPECT_EQ(resources.open(resource_address()), nullptr);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"!address.empty()"});
        EXPECT_EQ(resources.get_open_stream_count(), 0u);
    }

    TEST_F(resource_system_test, a_short_read_is_a_failure_and_gives_no_bytes)
    {
        // Files of the kernel's attribute folder announce a size of a whole
        // page and hold a few bytes.
        const std::filesystem::path announced_page("/sys/devices/system/cpu/online");
        std::error_code error;
        if (std::filesystem::file_size(announced_page, error) <= 16 || error)
        {
            GTEST_SKIP() << "no file whose size is announced larger than its content";
        }
        handler_recorder recorder;
        const byte_buffer bytes = resources.read_all({resource_provider_type::base_folder, announced_page});
        EXPECT_EQ(bytes.data, nullptr);
        EXPECT_EQ(bytes.data_size, 0u);
        const std::vector<std::string> alerts = recorder.alert_texts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].rfind("Error reading '/sys/devices/system/cpu/online'. data_size:", 0), 0u) << alerts[0];
        EXPECT_EQ(resources.get_open_stream_count(), 0u);
    }

    TEST_F(resource_system_test, sibling_addresses_stay_in_the_folder)
    {
        const resource_address shader(resource_provider_type::mod_folder, folders.path("mod_a/shaders/main.hlsl"));
        const resource_address sibling = resources.get_sibling_address(shader, "include\\common.hlsli");
        EXPECT_EQ(sibling.path, folders.path("mod_a/shaders/common.hlsli"));
        EXPECT_EQ(sibling.provider_type, resource_provider_type::mod_folder);
        EXPECT_TRUE(resources.get_sibling_address(shader, "..").empty());
        EXPECT_TRUE(resources.get_sibling_address(shader, "include/").empty());
    }

    TEST(resource_system, providers_are_canonical_and_an_invalid_one_holds_nothing)
    {
        resource_test_folders folders;
        folders.write("base/things/ship.a", "");
        const resource_provider base(folders.root() / "mod_a/../base/", resource_provider_type::base_folder);
        EXPECT_EQ(base.path, folders.path("base"));
        EXPECT_EQ(base.to_string(), "[" + folders.path("base").string() + "]");

        handler_recorder recorder(error_handler_result::skip, true);
        const std::filesystem::path missing_folder = folders.root() / "not_installed";
        const resource_provider missing(missing_folder, resource_provider_type::mod_folder);
        EXPECT_TRUE(missing.path.empty());
        EXPECT_EQ(recorder.alert_texts(), std::vector{missing_folder.string() + " is not a valid path."});

        // The invalid provider's empty folder must not stand for the working directory.
        resource_system resources(nullptr);
        resources.set_providers({missing, base});
        EXPECT_EQ(recorder.log_texts(),
                  std::vector{"Set resource providers : [], [" + folders.path("base").string() + "]"});
        const std::filesystem::path working_directory = std::filesystem::current_path();
        std::filesystem::current_path(folders.path("base"));
        const std::vector<resource_address> found =
            resources.resolve_address("thing", "things", {".a"}, resource_id("ship"), false);
        std::filesystem::current_path(working_directory);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].path, folders.path("base/things/ship.a"));
    }

    TEST(resource_system, other_provider_types_are_programming_errors)
    {
        resource_test_folders folders;
        folders.write("base/things/ship.a", "");
        std::vector<resource_provider> providers = folders.providers();
        providers[1].provider_type = static_cast<resource_provider_type>(7);
        EXPECT_EQ(providers[1].to_string(), "???");

        resource_system resources(nullptr);
        handler_recorder recorder;
        resources.set_providers(providers);
        EXPECT_EQ(resources.resolve_address("thing", "things", {".a"}, resource_id("ship"), false).size(), 1u);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
        recorder.clear();
        resources.set_providers({});
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"!providers.empty()"});
    }

    TEST(resource_system, keeps_file_changed_handlers_by_key)
    {
        handler_recorder recorder;
        std::vector<std::string> calls;
        {
            resource_system resources(nullptr);
            resources.add_resource_file_changed_handler(
                1, [&](const std::filesystem::path& path) { calls.push_back("1 " + path.string()); });
            resources.add_resource_file_changed_handler(
                2, [&](const std::filesystem::path& path) { calls.push_back("2 " + path.string()); });
            resources.call_resource_file_changed_handlers("x.a");
            std::sort(calls.begin(), calls.end());
            EXPECT_EQ(calls, (std::vector<std::string>{"1 x.a", "2 x.a"}));

            resources.add_resource_file_changed_handler(1, [](const std::filesystem::path&) {});
            resources.remove_resource_file_changed_handler(3);
            resources.remove_resource_file_changed_handler(1);
            EXPECT_EQ(recorder.assert_texts(),
                      (std::vector<std::string>{
                          "_resource_file_changed_handlers.find(key) == _resource_file_changed_handlers.end()",
                          "_resource_file_changed_handlers.find(key) != _resource_file_changed_handlers.end()"}));
            recorder.clear();
        }
        // Handler 2 was still there when the system went.
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_resource_file_changed_handlers.empty()"});
    }
} // namespace velk
