#include "win32_game_client/crash_reporter_client.h"

#include "engine/io/temp_folder.h"
#include "sdk/win32/crash_handlers.h"
#include "sdk/win32/debugger.h"
#include "sdk/win32/named_events.h"
#include "sdk/win32/process.h"
#include "sdk/win32/registry.h"
#include "support/handler_recorder.h"
#include "win32_game_client/app_output.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <csignal>
#include <cstring>
#include <thread>

namespace velk
{
    namespace
    {
        namespace crash_client = crash_reporter_client;

        // A program folder with the reporter's ini pointing into a crash
        // folder of its own; undone when it goes.
        class crash_reporter_test : public ::testing::Test
        {
          protected:
            void SetUp() override
            {
                sdk::clear_process_start_requests();
                sdk::set_process_start_result(true);
                sdk::clear_registry();
                std::filesystem::create_directories(_crash_folder);
                velk::testing::write_file_bytes(_folder / "DODEVER64.ini",
                                                fmt::format("[Settings]\nTempPath={}\n", _crash_folder.string()));
            }

            void TearDown() override
            {
                crash_client::uninstall();
                sdk::set_debugger_present_override(std::nullopt);
                sdk::set_process_start_result(true);
                sdk::clear_registry();
                sdk::set_error_mode(0);
            }

            std::filesystem::path get_crash_file() const { return _crash_folder / "QuarnCrash.log"; }

            velk::testing::temp_folder _folder;
            std::filesystem::path _crash_folder = _folder / "crash";
        };

        struct crash_record_view
        {
            std::string product;
            std::string version;
            bool is_reserved_zero = false;
            u32 thread_id = 0;
            sdk::thread_context context{};
            sdk::exception_record exception{};
        };

        crash_record_view read_crash_record(const std::string& bytes)
        {
            crash_record_view view;
            if (bytes.size() < crash_client::record_size)
            {
                return view;
            }
            view.product = std::string(bytes.data(), 64);
            view.version = std::string(bytes.data() + 64, 64);
            view.is_reserved_zero = bytes.substr(128, 64) == std::string(64, '\0');
            std::memcpy(&view.thread_id, bytes.data() + crash_client::record_thread_id_offset, 4);
            std::memcpy(&view.context, bytes.data() + crash_client::record_context_offset, sizeof(view.context));
            std::memcpy(&view.exception, bytes.data() + crash_client::record_exception_offset, sizeof(view.exception));
            return view;
        }

        std::string zero_padded_record_text(std::string_view text)
        {
            std::string padded(text);
            padded.resize(64, '\0');
            return padded;
        }

        // The single log file of a child run.
        std::filesystem::path find_single_child_log(const std::filesystem::path& folder)
        {
            std::filesystem::path found;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
            {
                found = entry.path();
            }
            return found;
        }

        // Runs in the child of a death test: a real log, the sinks and the
        // hand-off, as the start-up sets them up.
        void start_crashing_child(app_output& output, const std::filesystem::path& user_folder,
                                  const std::filesystem::path& program_folder)
        {
            output.install_sinks();
            output.get_log_file().open(user_folder);
            if (!crash_reporter_client::install(u"180", program_folder))
            {
                std::_Exit(3);
            }
            VELK_LOG("the last line before the crash");
        }
    } // namespace

    TEST_F(crash_reporter_test, installs_only_without_a_debugger_or_the_user_switch_and_with_a_started_reporter)
    {
        sdk::set_debugger_present_override(true);
        EXPECT_FALSE(crash_client::install(u"180", _folder.path()));
        EXPECT_TRUE(sdk::get_process_start_requests().empty());
        sdk::set_debugger_present_override(false);

        sdk::set_registry_dword(sdk::registry_hive::current_user, "SOFTWARE\\Ollvane\\Divirevi", "ForceDisabled", 1);
        EXPECT_FALSE(crash_client::install(u"180", _folder.path()));
        EXPECT_TRUE(sdk::get_process_start_requests().empty());
        EXPECT_FALSE(std::filesystem::exists(get_crash_file()));

        sdk::set_registry_dword(sdk::registry_hive::current_user, "software\\ollvane\\divirevi", "forcedisabled", 0);
        sdk::set_process_start_result(false);
        EXPECT_FALSE(crash_client::install(u"180", _folder.path()));
        EXPECT_EQ(sdk::get_error_mode(), 0u);
        EXPECT_EQ(sdk::set_unhandled_exception_filter(nullptr), nullptr);

        sdk::set_process_start_result(true);
        sdk::clear_process_start_requests();
        velk::testing::write_file_bytes(get_crash_file(), "an old record");
        EXPECT_TRUE(crash_client::install(u"180", _folder.path()));
        // The crash file is made anew, empty.
        EXPECT_EQ(velk::testing::read_file_bytes(get_crash_file()), "");
        EXPECT_EQ(sdk::get_error_mode(), 3u);

        // The reporter beside the executable, by its full path, with the process id alone.
        const std::vector<sdk::process_start_request> requests = sdk::get_process_start_requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].program, _folder / "DODEVER64.exe");
        EXPECT_EQ(requests[0].arguments, std::vector<std::string>{std::to_string(sdk::get_current_process_id())});
        EXPECT_TRUE(requests[0].is_hidden);
    }

    TEST_F(crash_reporter_test, crash_folder_comes_only_from_a_per_user_folder)
    {
        const crash_client::crash_folder_roots roots{_folder / "tmp", _folder / "local", _folder / "common"};
        const std::filesystem::path ini = _folder / "settings.ini";
        const std::filesystem::path temp = _folder / "tmp" / "";
        struct folder_case
        {
            std::string ini_text;
            std::filesystem::path folder;
        };
        const folder_case cases[] = {
            {"", temp},
            {"[Settings]\nTempPath=\n", temp},
            {"[Settings]\nTempPath=Korva\\Crashes\nAppdataBase=1\n", _folder / "local" / "Korva" / "Crashes" / ""},
            {"[settings]\r\n tempPath = \\dumps \r\nappdatabase=1\r\n", _folder / "local" / "dumps" / ""},
            {fmt::format("[Settings]\nTempPath={}\n", (_folder / "tmp" / "inside").string()),
             _folder / "tmp" / "inside" / ""},
            {fmt::format("[Settings]\nTempPath={}\nAppdataBase=7\n", (_folder / "local").string()),
             _folder / "local" / ""},
            // Shared by every user, relative, elsewhere or climbing out: not taken.
            {"[Settings]\nTempPath=dumps\nAppdataBase=2\n", temp},
            {"[Settings]\nTempPath=dumps\n", temp},
            {"[Settings]\nTempPath=/etc\n", temp},
            {"[Settings]\nTempPath=..\\..\\elsewhere\nAppdataBase=1\n", temp},
            {fmt::format("[Settings]\nTempPath={}\n", (_folder / "tmpx").string()), temp},
            {"[Other]\nTempPath=/etc\n", temp},
        };
        for (const folder_case& c : cases)
        {
            std::filesystem::remove(ini);
            if (!c.ini_text.empty())
            {
                velk::testing::write_file_bytes(ini, c.ini_text);
            }
            const velk::testing::handler_recorder recorder(error_handler_result::skip, true);
            EXPECT_EQ(crash_client::resolve_crash_folder(ini, roots), c.folder) << c.ini_text;
        }
    }

    TEST_F(crash_reporter_test, a_crash_file_that_is_a_link_is_refused)
    {
        std::filesystem::create_symlink(_folder / "elsewhere.txt", get_crash_file());
        const velk::testing::handler_recorder recorder(error_handler_result::skip, true);
        EXPECT_FALSE(crash_client::install(u"180", _folder.path()));
        EXPECT_FALSE(std::filesystem::exists(_folder / "elsewhere.txt"));
        EXPECT_TRUE(sdk::get_process_start_requests().empty());
    }

    TEST_F(crash_reporter_test, an_invalid_parameter_writes_the_record_and_its_text_and_waits_for_the_reporter)
    {
        ASSERT_TRUE(crash_client::install(u"180", _folder.path()));

        // The reporter's side: it sees the first event, reads, sets the second.
        const std::string event_name = fmt::format("QuarnCrash64#{}", sdk::get_current_process_id());
        const sdk::event_handle crash_event = sdk::create_event(event_name, true, false);
        const sdk::event_handle reporter_event = sdk::create_event(event_name + "_B", true, false);
        std::string record_seen_by_reporter;
        std::thread reporter([&] {
            if (sdk::wait_for_event(crash_event, 10'000) == sdk::wait_result::signaled)
            {
                record_seen_by_reporter = velk::testing::read_file_bytes(get_crash_file());
                sdk::set_event(reporter_event);
            }
        });
        sdk::report_invalid_parameter(u"stream != nullptr", u"fwrite", u"stdio.c", 412);
        reporter.join();
        sdk::close_event(crash_event);
        sdk::close_event(reporter_event);

        const std::u16string text =
            u"Invalid Parameter Handler - Function fwrite File stdio.c Line 412 Expression stream != nullptr";
        const std::string bytes = velk::testing::read_file_bytes(get_crash_file());
        EXPECT_EQ(record_seen_by_reporter, bytes);
        ASSERT_EQ(bytes.size(), crash_client::record_size + text.size() * 2);
        EXPECT_EQ(bytes.substr(crash_client::record_size),
                  std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2));
        const crash_record_view record = read_crash_record(bytes);
        EXPECT_EQ(record.product, zero_padded_record_text("korva"));
        EXPECT_EQ(record.version, zero_padded_record_text("180"));
        EXPECT_TRUE(record.is_reserved_zero);
        EXPECT_EQ(record.thread_id, sdk::get_current_thread_id());
        EXPECT_EQ(record.context.context_flags, sdk::context_full);
        EXPECT_NE(record.context.rip, 0u);
        EXPECT_NE(record.context.rsp, 0u);
        EXPECT_EQ(record.exception.code, 0u);
        EXPECT_NE(record.exception.address, 0u);
    }

    TEST(crash_reporter_record, layout)
    {
        sdk::thread_context context{};
        context.rip = 0x1122334455667788;
        sdk::exception_record exception{};
        exception.code = 0xC0000005;
        std::byte record[crash_client::record_size];
        crash_client::make_record(record, std::string(70, 'v'), 0xA1B2C3D4, context, exception);
        const std::string bytes(reinterpret_cast<const char*>(record), sizeof(record));
        const crash_record_view view = read_crash_record(bytes);
        EXPECT_EQ(view.product, zero_padded_record_text("korva"));
        // At most 63 bytes of the version: its last byte stays zero.
        EXPECT_EQ(view.version, std::string(63, 'v') + '\0');
        EXPECT_EQ(view.thread_id, 0xA1B2C3D4u);
        EXPECT_EQ(view.context.rip, 0x1122334455667788u);
        EXPECT_EQ(view.exception.code, 0xC0000005u);
        EXPECT_EQ(crash_client::record_context_offset, 196u);
        EXPECT_EQ(crash_client::record_exception_offset, 1428u);
    }

    TEST_F(crash_reporter_test, a_crashing_child_hands_over_its_record_and_its_last_log_lines)
    {
        const std::filesystem::path user_folder = _folder / "user";
        // A page the child may not touch, at an address both sides know.
        void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(page, MAP_FAILED);
        EXPECT_EXIT(
            {
                app_output output;
                start_crashing_child(output, user_folder, _folder.path());
                *static_cast<volatile int*>(page) = 1;
            },
            ::testing::KilledBySignal(SIGSEGV), "");
        ::munmap(page, 4096);

        const std::string bytes = velk::testing::read_file_bytes(get_crash_file());
        ASSERT_EQ(bytes.size(), 1580u);
        const crash_record_view record = read_crash_record(bytes);
        EXPECT_EQ(record.product, zero_padded_record_text("korva"));
        EXPECT_EQ(record.version, zero_padded_record_text("180"));
        EXPECT_TRUE(record.is_reserved_zero);
        EXPECT_NE(record.thread_id, 0u);
        EXPECT_EQ(record.context.context_flags, sdk::context_full);
        EXPECT_NE(record.context.rip, 0u);
        EXPECT_EQ(record.exception.code, sdk::exception_codes::access_violation);
        EXPECT_EQ(record.exception.address, record.context.rip);
        EXPECT_EQ(record.exception.parameter_count, 2u);
        EXPECT_EQ(record.exception.information[0], 1u);
        EXPECT_EQ(record.exception.information[1], reinterpret_cast<std::uintptr_t>(page));

        // The log was flushed before the process died.
        const std::string log = velk::testing::read_file_bytes(find_single_child_log(user_folder / "logs"));
        EXPECT_NE(log.find("] the last line before the crash\n"), std::string::npos) << log;
    }

    TEST_F(crash_reporter_test, an_aborting_child_hands_over_and_exits_with_1)
    {
        const std::filesystem::path user_folder = _folder / "user";
        EXPECT_EXIT(
            {
                app_output output;
                start_crashing_child(output, user_folder, _folder.path());
                std::abort();
            },
            ::testing::ExitedWithCode(1), "");

        const std::string bytes = velk::testing::read_file_bytes(get_crash_file());
        ASSERT_EQ(bytes.size(), 1580u);
        const crash_record_view record = read_crash_record(bytes);
        EXPECT_EQ(record.exception.code, crash_client::abort_exception_code);
        EXPECT_NE(record.exception.address, 0u);
        EXPECT_NE(record.context.rip, 0u);
        const std::string log = velk::testing::read_file_bytes(find_single_child_log(user_folder / "logs"));
        EXPECT_NE(log.find("] the last line before the crash\n"), std::string::npos) << log;
    }
} // namespace velk
