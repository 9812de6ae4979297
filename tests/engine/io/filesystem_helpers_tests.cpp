#include "engine/io/filesystem_helpers.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::temp_folder;
        using velk::testing::write_file_bytes;
    } // namespace

    TEST(create_directories, makes_missing_parents_and_logs_once)
    {
        const temp_folder folder;
        const auto path = folder / "a/b/c";
        {
            const handler_recorder recorder(error_handler_result::skip, true);
            velk::create_directories(path);
            EXPECT_TRUE(std::filesystem::is_directory(path));
            EXPECT_EQ(recorder.log_texts(),
                      std::vector<std::string>{"Directories created. path='" + path.string() + "'"});
            EXPECT_TRUE(recorder.alert_texts().empty());
        }
        const handler_recorder recorder(error_handler_result::skip, true);
        velk::create_directories(path);
        EXPECT_TRUE(recorder.log_texts().empty());
        EXPECT_TRUE(recorder.alert_texts().empty());
    }

    TEST(create_directories, alerts_a_failure_with_the_path)
    {
        const temp_folder folder;
        write_file_bytes(folder / "file", "x");
        const auto path = folder / "file/sub";
        const handler_recorder recorder;
        velk::create_directories(path);
        const auto alerts = recorder.alert_texts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].rfind("Create directory failed. path='" + path.string() + "' ec=", 0), 0u) << alerts[0];
    }

    TEST(find_file_recursive, finds_by_the_last_part_of_either_separator)
    {
        const temp_folder folder;
        std::filesystem::create_directories(folder / "x/y");
        write_file_bytes(folder / "x/y/unit.json", "{}");
        write_file_bytes(folder / "x/other.json", "{}");

        EXPECT_EQ(find_file_recursive(folder.path(), "unit.json"), folder / "x/y/unit.json");
        EXPECT_EQ(find_file_recursive(folder.path(), "entities\\sub\\unit.json"), folder / "x/y/unit.json");
        EXPECT_EQ(find_file_recursive(folder.path(), "entities/unit.json"), folder / "x/y/unit.json");
        EXPECT_EQ(find_file_recursive(folder.path(), "C:unit.json"), folder / "x/y/unit.json");
        EXPECT_EQ(find_file_recursive(folder.path(), "Unit.json"), std::filesystem::path());
        EXPECT_EQ(find_file_recursive(folder.path(), "missing.json"), std::filesystem::path());
    }

    TEST(find_file_recursive, reports_a_folder_that_cannot_be_walked)
    {
        const temp_folder folder;
        const handler_recorder recorder;
        EXPECT_EQ(find_file_recursive(folder / "missing", "unit.json"), std::filesystem::path());
        const auto alerts = recorder.alert_texts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(
            alerts[0].rfind("Find file failed. folder='" + (folder / "missing").string() + "' file='unit.json' ec=", 0),
            0u)
            << alerts[0];
    }

    TEST(make_file_dialog_filter, separates_every_part_with_a_nul)
    {
        EXPECT_EQ(make_file_dialog_filter({{u"JSON files", u"*.json"}}),
                  std::u16string(u"JSON files\0*.json\0All Files (*.*)\0*.*\0", 38));
        EXPECT_EQ(make_file_dialog_filter({}), std::u16string(u"All Files (*.*)\0*.*\0", 20));
        EXPECT_EQ(make_file_dialog_filter({{u"A", u"*.a"}, {u"B", u"*.b;*.c"}}),
                  std::u16string(u"A\0*.a\0B\0*.b;*.c\0All Files (*.*)\0*.*\0", 36));
    }
} // namespace velk
