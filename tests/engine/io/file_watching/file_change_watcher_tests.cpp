#include "engine/io/file_watching/file_change_watcher.h"
#include "engine/io/file_watching/file_change_watcher_hook.h"
#include "support/handler_recorder.h"
#include "support/wait_until.h"
#include "tests/engine/io/temp_folder.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::temp_folder;
        using velk::testing::wait_until;
        using velk::testing::write_file_bytes;

        std::vector<std::filesystem::path> take_paths(file_change_watcher_hook& hook)
        {
            std::vector<std::filesystem::path> paths;
            hook.for_each_watched_path([&](const std::filesystem::path& path) { paths.push_back(path); });
            return paths;
        }

        // Takes paths from the hook until the expected one arrives.
        bool wait_for_path(file_change_watcher_hook& hook, const std::filesystem::path& expected)
        {
            return wait_until([&] {
                const auto paths = take_paths(hook);
                return std::find(paths.begin(), paths.end(), expected) != paths.end();
            });
        }
    } // namespace

    TEST(file_change_watcher_hook, queues_only_once_enabled_and_hands_each_path_once)
    {
        file_change_watcher_hook hook;
        hook.add_changed_path("before.json");
        EXPECT_FALSE(hook.is_enabled());
        EXPECT_TRUE(take_paths(hook).empty());

        hook.set_enabled(true);
        hook.add_changed_path("b.json");
        hook.add_changed_path("a.json");
        hook.add_changed_path("b.json");
        EXPECT_EQ(take_paths(hook), (std::vector<std::filesystem::path>{"b.json", "a.json"}));
        EXPECT_TRUE(take_paths(hook).empty());
    }

    TEST(file_change_watcher_hook, switched_off_queues_nothing_and_is_set_once)
    {
        file_change_watcher_hook hook;
        hook.set_enabled(false);
        hook.add_changed_path("a.json");
        EXPECT_TRUE(take_paths(hook).empty());

        const handler_recorder recorder;
        hook.set_enabled(true);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"!_is_enabled.has_value()"});
    }

    TEST(file_change_watcher, queues_written_and_renamed_files_of_watched_folders)
    {
        const temp_folder folder;
        std::filesystem::create_directories(folder / "textures");
        std::filesystem::create_directories(folder / "fonts");
        file_change_watcher watcher;
        file_change_watcher_hook textures;
        file_change_watcher_hook fonts;
        file_change_watcher_hook switched_off;
        textures.set_enabled(true);
        fonts.set_enabled(true);
        switched_off.set_enabled(false);
        watcher.watch(textures, {folder / "textures", folder / "missing"});
        watcher.watch(fonts, {folder / "fonts"});
        watcher.watch(switched_off, {folder / "textures"});

        write_file_bytes(folder / "textures/a.png", "new");
        EXPECT_TRUE(wait_for_path(textures, folder / "textures/a.png"));

        // Saved through a temporary file renamed over the old one.
        write_file_bytes(folder / "fonts/tmp", "font");
        std::filesystem::rename(folder / "fonts/tmp", folder / "fonts/b.ttf");
        EXPECT_TRUE(wait_for_path(fonts, folder / "fonts/b.ttf"));
        EXPECT_TRUE(take_paths(textures).empty());
        EXPECT_TRUE(take_paths(switched_off).empty());

        // After unwatching, a change reaches only the hooks still watching.
        watcher.unwatch(switched_off);
        watcher.unwatch(textures);
        write_file_bytes(folder / "textures/a.png", "again");
        write_file_bytes(folder / "fonts/c.ttf", "font");
        EXPECT_TRUE(wait_for_path(fonts, folder / "fonts/c.ttf"));
        EXPECT_TRUE(take_paths(textures).empty());
        watcher.unwatch(fonts);
    }
} // namespace velk
