#include "win32_game_client/crash_guard.h"

#include "engine/io/temp_folder.h"
#include "support/handler_recorder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace velk
{
    TEST(crash_guard, a_clean_run_creates_and_deletes_the_marker)
    {
        const velk::testing::temp_folder folder;
        const velk::testing::handler_recorder recorder(error_handler_result::skip, true);
        const std::string path = (folder / "crash_guard").string();

        EXPECT_FALSE(create_crash_guard(folder.path()));
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / "crash_guard"));
        EXPECT_EQ(std::filesystem::file_size(folder / "crash_guard"), 0u);
        delete_crash_guard(folder.path());
        EXPECT_FALSE(std::filesystem::exists(folder / "crash_guard"));
        EXPECT_EQ(recorder.log_texts(), (std::vector<std::string>{fmt::format("created crash guard '{}'", path),
                                                                  fmt::format("deleted crash guard '{}'", path)}));

        // Deleting again fails and says so.
        delete_crash_guard(folder.path());
        EXPECT_EQ(recorder.log_texts().back(), fmt::format("failed to delete crash guard '{}'", path));
    }

    TEST(crash_guard, a_marker_left_by_a_crash_is_found_kept_and_then_deleted)
    {
        const velk::testing::temp_folder folder;
        const velk::testing::handler_recorder recorder(error_handler_result::skip, true);
        const std::filesystem::path path = folder / "crash_guard";
        velk::testing::write_file_bytes(path, "left as it was");

        EXPECT_TRUE(create_crash_guard(folder.path()));
        EXPECT_EQ(velk::testing::read_file_bytes(path), "left as it was");
        EXPECT_EQ(recorder.log_texts().back(), fmt::format("found crash guard '{}' already exists!", path.string()));
        delete_crash_guard(folder.path());
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_FALSE(create_crash_guard(folder.path()));
        delete_crash_guard(folder.path());
    }

    TEST(crash_guard, any_kind_of_object_of_that_name_counts)
    {
        const velk::testing::handler_recorder recorder(error_handler_result::skip, true);
        {
            const velk::testing::temp_folder folder;
            std::filesystem::create_directory(folder / "crash_guard");
            EXPECT_TRUE(create_crash_guard(folder.path()));
            delete_crash_guard(folder.path());
            EXPECT_FALSE(std::filesystem::exists(folder / "crash_guard"));
        }
        {
            // A link that points nowhere.
            const velk::testing::temp_folder folder;
            std::filesystem::create_symlink(folder / "missing", folder / "crash_guard");
            EXPECT_TRUE(create_crash_guard(folder.path()));
            delete_crash_guard(folder.path());
            EXPECT_FALSE(std::filesystem::is_symlink(folder / "crash_guard"));
        }
    }
} // namespace velk
