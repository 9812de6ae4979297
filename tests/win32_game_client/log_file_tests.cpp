#include "win32_game_client/log_file.h"

#include "app_output_fixture.h"
#include "sdk/win32/dialogs.h"
#include "sdk/win32/process.h"
#include "support/handler_recorder.h"
#include "win32_game_client/app_output.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <regex>

namespace velk
{
    namespace
    {
        using log_file_test = velk::testing::app_output_test;

        std::time_t make_log_test_utc_time(int year, unsigned month, unsigned day, int hours, int minutes, int seconds)
        {
            const std::chrono::sys_seconds time = std::chrono::sys_days{std::chrono::year{year} / month / day} +
                                                  std::chrono::hours{hours} + std::chrono::minutes{minutes} +
                                                  std::chrono::seconds{seconds};
            return std::chrono::system_clock::to_time_t(time);
        }
    } // namespace

    TEST(log_file_names, carry_the_opening_time_and_the_process_id)
    {
        const std::string time_text = log_file::make_time_text(make_log_test_utc_time(2026, 12, 15, 20, 54, 34));
        EXPECT_EQ(time_text, "[2026-12-15][20-54-34]");
        EXPECT_EQ(log_file::make_time_text(make_log_test_utc_time(2027, 1, 2, 3, 4, 5)), "[2027-01-02][03-04-05]");
        EXPECT_EQ(log_file::make_running_file_name(4242, time_text), "korva_log_4242_[2026-12-15][20-54-34].txt");
        EXPECT_EQ(log_file::make_final_file_name(4242, time_text), "korva_log_180_[2026-12-15][20-54-34]_4242.txt");
        // Two runs with different process ids: different names.
        EXPECT_NE(log_file::make_running_file_name(4243, time_text), log_file::make_running_file_name(4242, time_text));
    }

    TEST_F(log_file_test, opens_writes_its_first_two_lines_and_takes_its_final_name_at_close)
    {
        app_output output;
        output.install_sinks();
        log_file& log = output.get_log_file();

        const std::time_t before = std::time(nullptr);
        log.open(_folder.path());
        const std::time_t after = std::time(nullptr);
        VELK_LOG("one more line");

        const std::filesystem::path running = log.get_running_path();
        const std::filesystem::path final_path = log.get_final_path();
        const u32 process_id = sdk::get_current_process_id();
        EXPECT_EQ(running.parent_path(), _folder.path() / "logs");
        EXPECT_EQ(final_path.parent_path(), _folder.path() / "logs");
        EXPECT_TRUE(std::filesystem::exists(running));

        // Both names carry the opening time; the final one also the build.
        const std::string running_name = running.filename().string();
        const std::string final_name = final_path.filename().string();
        std::smatch match;
        ASSERT_TRUE(std::regex_match(
            final_name, match, std::regex(R"(korva_log_180_(\[\d{4}-\d\d-\d\d\]\[\d\d-\d\d-\d\d\])_(\d+)\.txt)")));
        const std::string time_text = match[1];
        EXPECT_EQ(match[2], std::to_string(process_id));
        EXPECT_EQ(running_name, log_file::make_running_file_name(process_id, time_text));
        EXPECT_TRUE(time_text == log_file::make_time_text(before) || time_text == log_file::make_time_text(after));
        // No character that a Windows file name may not hold.
        EXPECT_EQ(final_name.find_first_of("<>:\"/\\|?*"), std::string::npos);

        log.close_and_rename();
        EXPECT_FALSE(log.is_open());
        EXPECT_FALSE(std::filesystem::exists(running));
        VELK_LOG("after closing: debugger output only");
        app_output::remove_sinks();

        const std::vector<std::string> lines = read_lines(final_path);
        ASSERT_EQ(lines.size(), 3u);
        const std::regex line_format(R"(\[\d\d:\d\d:\d\d\.\d{7}\]\[[ \d]{6}\]\[ {17}log_file\] .*)");
        EXPECT_TRUE(std::regex_match(lines[0], line_format)) << lines[0];
        EXPECT_TRUE(std::regex_match(lines[1], line_format)) << lines[1];
        EXPECT_EQ(get_log_message(lines[0]), fmt::format("Opened log file. path='{}'. Will be '{}' on exit.",
                                                         running.string(), final_path.string()));
        EXPECT_EQ(get_log_message(lines[1]), "Version = 28.3.0 (180)");
        EXPECT_EQ(get_log_message(lines[2]), "one more line");
    }

    TEST_F(log_file_test, a_later_run_with_the_same_process_id_keeps_a_crashed_run_log)
    {
        const u32 process_id = sdk::get_current_process_id();
        const std::filesystem::path crashed =
            _folder.path() / "logs" / log_file::make_running_file_name(process_id, "[2001-02-03][04-05-06]");
        std::filesystem::create_directories(crashed.parent_path());
        velk::testing::write_file_bytes(crashed, "the crashed run's last words\n");

        app_output output;
        output.install_sinks();
        output.get_log_file().open(_folder.path());
        EXPECT_NE(output.get_log_file().get_running_path(), crashed);
        output.get_log_file().close_and_rename();
        app_output::remove_sinks();
        EXPECT_EQ(velk::testing::read_file_bytes(crashed), "the crashed run's last words\n");
    }

    TEST_F(log_file_test, a_file_that_cannot_be_opened_leaves_lines_to_the_debugger_output)
    {
        velk::testing::write_file_bytes(_folder / "logs", "a file where the folder should be");
        // With the sinks installed, as at start-up: the failures are alerted
        // (and logged) while the log opens.
        app_output output;
        output.install_sinks();
        log_file& log = output.get_log_file();
        log.open(_folder.path());
        EXPECT_FALSE(log.is_open());
        const std::vector<sdk::dialog_record> dialogs = sdk::get_shown_dialogs();
        ASSERT_FALSE(dialogs.empty());
        EXPECT_TRUE(dialogs.back().controls[0].text.starts_with(
            fmt::format("Open file failed. path='{}' mode=create_write\r\n", log.get_running_path().string())));
        // The dialog still names the running path.
        EXPECT_TRUE(dialogs.back().controls[0].text.ends_with(fmt::format("log={}", log.get_running_path().string())));
        VELK_LOG("nowhere");
        log.flush();
        log.close_and_rename();
        app_output::remove_sinks();
        EXPECT_FALSE(std::filesystem::exists(log.get_final_path()));
    }

    TEST_F(log_file_test, a_full_disk_is_told_once_without_alerts)
    {
        // The running file's name is known but for its second: every name of
        // the next seconds leads to a device that is always full.
        const u32 process_id = sdk::get_current_process_id();
        std::filesystem::create_directories(_folder / "logs");
        const std::time_t now = std::time(nullptr);
        for (std::time_t t = now - 1; t <= now + 5; ++t)
        {
            std::filesystem::create_symlink(
                "/dev/full",
                _folder.path() / "logs" / log_file::make_running_file_name(process_id, log_file::make_time_text(t)));
        }
        app_output output;
        output.install_sinks();
        log_file& log = output.get_log_file();
        ::testing::internal::CaptureStderr();
        log.open(_folder.path());
        ASSERT_TRUE(log.is_open());
        for (int i = 0; i < 1000; ++i)
        {
            VELK_LOG("line {} of a log that cannot be written", i);
        }
        log.flush();
        log.flush();
        const std::string debugger_output = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(sdk::get_shown_dialogs().empty());
        const std::string warning =
            fmt::format("WARNING: Log file write failed; later failures are not told. path='{}'\n",
                        log.get_running_path().string());
        const std::size_t first = debugger_output.find(warning);
        EXPECT_NE(first, std::string::npos);
        EXPECT_EQ(debugger_output.find("WARNING: Log file", first + 1), std::string::npos);
        // Closing cannot write the buffered bytes either, which is reported
        // through the sinks without holding the log.
        log.close_and_rename();
        app_output::remove_sinks();
        EXPECT_FALSE(log.is_open());
    }

    TEST_F(log_file_test, a_failed_rename_keeps_the_running_name)
    {
        const velk::testing::handler_recorder recorder(error_handler_result::skip, true);
        log_file log;
        log.open(_folder.path());
        log.write("kept\n");
        // A folder with content where the final file should go.
        std::filesystem::create_directories(log.get_final_path() / "blocker");
        log.close_and_rename();
        EXPECT_FALSE(log.is_open());
        EXPECT_EQ(velk::testing::read_file_bytes(log.get_running_path()), "kept\n");
        ASSERT_FALSE(recorder.log_texts().empty());
        EXPECT_TRUE(recorder.log_texts().back().starts_with("WARNING: Renaming the log file failed"));
    }
} // namespace velk
