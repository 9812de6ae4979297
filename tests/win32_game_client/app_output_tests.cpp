#include "win32_game_client/app_output.h"

#include "app_output_fixture.h"
#include "support/handler_recorder.h"
#include "support/wait_until.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace velk
{
    namespace
    {
        using app_output_test = velk::testing::app_output_test;
        using std::chrono::steady_clock;

        constexpr const char* app_output_test_source = "win32_game_client/worker_source.cpp";

        std::vector<std::string> get_timeout_warning_lines(const std::vector<std::string>& lines)
        {
            std::vector<std::string> warnings;
            for (const std::string& line : lines)
            {
                if (line.find("WARNING: Timed out waiting for error_dialog_result") != std::string::npos)
                {
                    warnings.push_back(line);
                }
            }
            return warnings;
        }
    } // namespace

    TEST(app_output_lines, log_line_format)
    {
        struct line_case
        {
            u32 thread_id;
            std::string_view stem;
            std::string_view message;
            std::string_view expected;
        };
        const line_case cases[] = {
            {4242, "app_output", "hello", "[20:54:34.0421337][  4242][               app_output] hello\n"},
            // A longer stem or thread id is printed whole.
            {1234567, "a_source_file_with_a_long_stem", "x",
             "[20:54:34.0421337][1234567][a_source_file_with_a_long_stem] x\n"},
            {7, "", "", "[20:54:34.0421337][     7][                         ] \n"},
            // A zero byte is escaped, and the rest of the line follows it.
            {1, "s", std::string_view("a\0b", 3), "[20:54:34.0421337][     1][                        s] a\\0b\n"},
        };
        for (const line_case& c : cases)
        {
            EXPECT_EQ(app_output::format_log_line("20:54:34.0421337", c.thread_id, c.stem, c.message), c.expected);
        }

        const auto time = std::chrono::sys_days{std::chrono::year{2026} / 12 / 15} + std::chrono::hours{20} +
                          std::chrono::minutes{54} + std::chrono::seconds{34} + std::chrono::nanoseconds{42'133'799};
        EXPECT_EQ(app_output::make_log_time_text(time), "20:54:34.0421337");
        EXPECT_EQ(app_output::make_log_time_text(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}),
                  "00:00:00.0000000");
    }

    TEST(app_output_lines, source_stems)
    {
        struct stem_case
        {
            std::string_view path;
            std::string_view stem;
        };
        const stem_case cases[] = {
            {"win32_game_client/app_output.cpp", "app_output"},
            {"C:\\build\\win32_game_client\\app_output.cpp", "app_output"},
            {"engine/io\\mixed/file.tests.cpp", "file.tests"},
            {"no_extension", "no_extension"},
            {"folder/.hidden", ".hidden"},
            {"", ""},
        };
        for (const stem_case& c : cases)
        {
            EXPECT_EQ(app_output::get_source_stem(c.path), c.stem) << c.path;
        }
    }

    TEST_F(app_output_test, log_sink_writes_whole_lines_with_zero_bytes_to_the_file)
    {
        app_output output;
        output.install_sinks();
        output.get_log_file().open(_folder.path());
        const std::string_view zero("\0", 1);
        VELK_LOG("before{}after", zero);
        output.get_log_file().close_and_rename();
        app_output::remove_sinks();

        const std::vector<std::string> lines = read_lines(output.get_log_file().get_final_path());
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(get_log_message(lines[2]), "before\\0after");
        EXPECT_NE(lines[2].find("][         app_output_tests] "), std::string::npos) << lines[2];
    }

    TEST_F(app_output_test, main_thread_reports_show_the_dialog_with_titles_and_extended_texts)
    {
        app_output output;
        output.install_sinks();
        output.get_log_file().open(_folder.path());
        const std::string log_path = output.get_log_file().get_running_path().string();

        static const char source[] = "engine/rendering/d3d11_device.cpp";
        sdk::queue_dialog_script({sdk::dialog_user_action::press(error_dialog::skip_button_id)});
        EXPECT_FALSE(call_alert_handler(source, 77, "device lost"));
        sdk::queue_dialog_script({sdk::dialog_user_action::press(error_dialog::break_button_id)});
        EXPECT_TRUE(call_assert_failed_handler(source, 78, "x > 0"));

        const std::vector<sdk::dialog_record> dialogs = sdk::get_shown_dialogs();
        ASSERT_EQ(dialogs.size(), 2u);
        EXPECT_EQ(dialogs[0].title, "ALERT @ d3d11_device(77)");
        EXPECT_EQ(dialogs[0].controls[0].text,
                  fmt::format("device lost\r\n\r\n\r\n\r\nversion=28.3.0 (180)\r\nlog={}", log_path));
        EXPECT_EQ(dialogs[1].title, "ASSERT @ d3d11_device(78)");
        const std::string& assert_text = dialogs[1].controls[0].text;
        EXPECT_TRUE(assert_text.starts_with("ASSERT(x > 0)\r\n\r\n")) << assert_text;
        EXPECT_TRUE(assert_text.ends_with(fmt::format("\r\n\r\nversion=28.3.0 (180)\r\nlog={}", log_path)));

        output.get_log_file().close_and_rename();
        app_output::remove_sinks();
        // The unextended texts were logged (and flushed) before each dialog.
        const std::vector<std::string> lines = read_lines(output.get_log_file().get_final_path());
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(get_log_message(lines[2]), "device lost");
        EXPECT_NE(lines[2].find("][             d3d11_device] "), std::string::npos);
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [](const std::string& line) { return get_log_message(line) == "ASSERT(x > 0)"; }),
                  lines.end());
    }

    TEST_F(app_output_test, a_report_raised_while_the_dialog_shows_continues_at_once)
    {
        app_output output;
        std::optional<error_dialog_result> inner_answer;
        sdk::queue_dialog_script({sdk::dialog_user_action::run(
                                      [&] { inner_answer = output.on_assert(app_output_test_source, 5, "inner", ""); }),
                                  sdk::dialog_user_action::press(error_dialog::skip_all_button_id)});
        EXPECT_EQ(output.on_alert(app_output_test_source, 4, "outer", ""), error_dialog_result::skip_and_ignore);
        EXPECT_EQ(inner_answer, error_dialog_result::skip);
        EXPECT_EQ(sdk::get_shown_dialogs().size(), 1u);
        output.get_log_file().close_and_rename();
    }

    TEST_F(app_output_test, the_pump_answers_a_waiting_worker)
    {
        app_output output;
        output.install_sinks();
        output.get_log_file().open(_folder.path());
        sdk::queue_dialog_script({sdk::dialog_user_action::press(error_dialog::break_button_id)});

        std::optional<error_dialog_result> answer;
        std::thread worker([&] { answer = output.on_alert(app_output_test_source, 12, "from a worker", ""); });
        EXPECT_TRUE(velk::testing::wait_until([&] {
            output.pump_error_dialog_requests();
            return !sdk::get_shown_dialogs().empty();
        }));
        worker.join();
        EXPECT_EQ(answer, error_dialog_result::debug_break);

        const std::vector<sdk::dialog_record> dialogs = sdk::get_shown_dialogs();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].title, "ALERT @ worker_source(12)");
        EXPECT_TRUE(dialogs[0].controls[0].text.starts_with("from a worker\r\n\r\n\r\n\r\nversion=28.3.0 (180)"));

        output.get_log_file().close_and_rename();
        app_output::remove_sinks();
        EXPECT_TRUE(get_timeout_warning_lines(read_lines(output.get_log_file().get_final_path())).empty());
    }

    TEST_F(app_output_test, workers_time_out_after_one_second_and_their_requests_are_still_shown)
    {
        app_output output;
        output.install_sinks();
        output.get_log_file().open(_folder.path());

        // The main thread does not pump while both workers wait.
        std::optional<error_dialog_result> answers[2];
        steady_clock::duration waited[2];
        std::thread workers[2];
        for (int i = 0; i < 2; ++i)
        {
            workers[i] = std::thread([&, i] {
                const steady_clock::time_point start = steady_clock::now();
                answers[i] = output.on_alert(app_output_test_source, 20 + i, fmt::format("worker {}", i).c_str(), "");
                waited[i] = steady_clock::now() - start;
            });
        }
        for (std::thread& worker : workers)
        {
            worker.join();
        }
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(answers[i], error_dialog_result::skip_and_ignore);
            EXPECT_GE(waited[i], std::chrono::seconds(1));
        }

        // With a debugger attached the answer breaks.
        sdk::set_debugger_present_override(true);
        std::optional<error_dialog_result> debugged;
        std::thread([&] { debugged = output.on_alert(app_output_test_source, 30, "worker 2", ""); }).join();
        EXPECT_EQ(debugged, error_dialog_result::debug_break_and_ignore);

        // One request per pump, each still shown though nobody waits for it.
        EXPECT_TRUE(sdk::get_shown_dialogs().empty());
        output.pump_error_dialog_requests();
        EXPECT_EQ(sdk::get_shown_dialogs().size(), 1u);
        output.pump_error_dialog_requests();
        output.pump_error_dialog_requests();
        EXPECT_EQ(sdk::get_shown_dialogs().size(), 3u);
        output.pump_error_dialog_requests();
        EXPECT_EQ(sdk::get_shown_dialogs().size(), 3u);

        output.get_log_file().close_and_rename();
        app_output::remove_sinks();
        const std::vector<std::string> warnings =
            get_timeout_warning_lines(read_lines(output.get_log_file().get_final_path()));
        ASSERT_EQ(warnings.size(), 3u);
        EXPECT_EQ(get_log_message(warnings[0]),
                  "WARNING: Timed out waiting for error_dialog_result (most likely due to deadlock between "
                  "main_and_rendering_mutex OR tbb worker thread).");
        // The unextended text follows on the next line of the file.
        const std::string log_text = velk::testing::read_file_bytes(output.get_log_file().get_final_path());
        EXPECT_NE(log_text.find("OR tbb worker thread).\nworker 2\n\n\n"), std::string::npos);
    }

    TEST(app_output_allocator, error_names_and_alert)
    {
        struct name_case
        {
            int error_number;
            std::string_view name;
        };
        const name_case cases[] = {{11, "EAGAIN"},     {12, "ENOMEM"}, {14, "EFAULT"}, {22, "EINVAL"},
                                   {132, "EOVERFLOW"}, {0, "???"},     {75, "???"},    {-1, "???"}};
        for (const name_case& c : cases)
        {
            EXPECT_EQ(app_output::get_allocator_error_name(c.error_number), c.name) << c.error_number;
        }

        const velk::testing::handler_recorder recorder;
        app_output::on_allocator_error(12, nullptr);
        EXPECT_EQ(recorder.alert_texts(), std::vector<std::string>{"mimalloc error : ENOMEM (12)"});

        ::testing::internal::CaptureStderr();
        app_output::on_allocator_output("heap stats\n", nullptr);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "heap stats\n");
    }
} // namespace velk
