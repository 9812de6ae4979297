#include "win32_game_client/crash_reporter_client.h"

#include "engine/strings/win32_marshal_string.h"
#include "engine/utility/assert.h"
#include "sdk/win32/debugger.h"
#include "sdk/win32/known_folders.h"
#include "sdk/win32/named_events.h"
#include "sdk/win32/process.h"
#include "sdk/win32/profile_file.h"
#include "sdk/win32/registry.h"
#include "win32_game_client/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace velk::crash_reporter_client
{
    namespace
    {
        constexpr u32 crash_reporter_wait_milliseconds = 15'000;
        constexpr std::size_t crash_reporter_ini_value_capacity = 260;

        // Everything the handlers touch is ready before they are installed,
        // so that they only copy bytes, write the file and set events.
        struct crash_reporter_state
        {
            int crash_file = -1;
            sdk::event_handle crash_event = sdk::event_handle::none;
            sdk::event_handle reporter_event = sdk::event_handle::none;
            char version[64] = {};
            std::byte record[record_size] = {};
            sdk::thread_context context = {};
            sdk::exception_record exception = {};
        };

        crash_reporter_state crash_reporter;
        std::atomic<log_file*> crash_reporter_log{nullptr};

        void write_crash_reporter_bytes(const void* bytes, std::size_t size, off_t offset)
        {
            const auto* data = static_cast<const std::byte*>(bytes);
            while (size > 0)
            {
                const ssize_t written = ::pwrite(crash_reporter.crash_file, data, size, offset);
                if (written <= 0)
                {
                    return;
                }
                data += written;
                size -= static_cast<std::size_t>(written);
                offset += written;
            }
        }

        void write_crash_reporter_record(const sdk::thread_context& context, const sdk::exception_record& exception)
        {
            make_record(crash_reporter.record, crash_reporter.version, sdk::get_current_thread_id(), context,
                        exception);
            write_crash_reporter_bytes(crash_reporter.record, record_size, 0);
        }

        // Flushes the log, tells the reporter that a record is ready and
        // gives it time to read it.
        void hand_crash_to_reporter()
        {
            if (log_file* log = crash_reporter_log.load())
            {
                log->flush_after_crash();
            }
            sdk::set_event(crash_reporter.crash_event);
            sdk::wait_for_event(crash_reporter.reporter_event, crash_reporter_wait_milliseconds);
        }

        void on_crash_reporter_unhandled_exception(const sdk::exception_pointers& exception)
        {
            write_crash_reporter_record(*exception.context, *exception.record);
            hand_crash_to_reporter();
        }

        void append_crash_reporter_text(std::u16string& text, const char16_t* part)
        {
            text += part != nullptr ? std::u16string_view(part) : std::u16string_view(u"(null)");
        }

        void on_crash_reporter_invalid_parameter(const char16_t* expression, const char16_t* function,
                                                 const char16_t* file, u32 line, std::uintptr_t)
        {
            sdk::capture_context(crash_reporter.context);
            std::memset(&crash_reporter.exception, 0, sizeof(crash_reporter.exception));
            crash_reporter.exception.code = 0;
            crash_reporter.exception.address = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
            write_crash_reporter_record(crash_reporter.context, crash_reporter.exception);

            std::u16string text = u"Invalid Parameter Handler - Function ";
            append_crash_reporter_text(text, function);
            text += u" File ";
            append_crash_reporter_text(text, file);
            text += u" Line ";
            text += utf8_to_wide_string(std::to_string(line));
            text += u" Expression ";
            append_crash_reporter_text(text, expression);
            write_crash_reporter_bytes(text.data(), text.size() * sizeof(char16_t), record_size);

            hand_crash_to_reporter();
        }

        void on_crash_reporter_abort_signal(int)
        {
            sdk::thread_context context;
            sdk::capture_context(context);
            sdk::exception_record exception;
            std::memset(&exception, 0, sizeof(exception));
            exception.code = abort_exception_code;
            exception.address = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
            write_crash_reporter_record(context, exception);
            hand_crash_to_reporter();
            ::_exit(1);
        }

        bool is_crash_folder_inside(const std::filesystem::path& folder, const std::filesystem::path& root)
        {
            if (root.empty() || !root.is_absolute())
            {
                return false;
            }
            const std::filesystem::path normal_root = (root / "").lexically_normal();
            const std::filesystem::path relative = folder.lexically_relative(normal_root);
            return !relative.empty() && *relative.begin() != "..";
        }

        // Opens the crash file for writing, empty, only when it is a plain
        // file of this user: a link or another user's file in a shared folder
        // is refused.
        int open_crash_reporter_file(const std::filesystem::path& path)
        {
            const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (file < 0)
            {
                return -1;
            }
            struct stat status
            {
            };
            if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
                ::ftruncate(file, 0) != 0)
            {
                ::close(file);
                return -1;
            }
            return file;
        }
    } // namespace

    void make_record(std::byte (&record)[record_size], std::string_view version_utf8, u32 thread_id,
                     const sdk::thread_context& context, const sdk::exception_record& exception)
    {
        constexpr std::string_view product = "korva";
        std::memset(record, 0, record_size);
        std::memcpy(record, product.data(), product.size());
        std::memcpy(record + 64, version_utf8.data(), std::min<std::size_t>(version_utf8.size(), 63));
        std::memcpy(record + record_thread_id_offset, &thread_id, sizeof(thread_id));
        std::memcpy(record + record_context_offset, &context, sizeof(context));
        std::memcpy(record + record_exception_offset, &exception, sizeof(exception));
    }

    std::filesystem::path resolve_crash_folder(const std::filesystem::path& ini_path, const crash_folder_roots& roots)
    {
        const std::filesystem::path temp_folder = roots.temp / "";
        std::string temp_path =
            sdk::get_private_profile_string("Settings", "TempPath", "", crash_reporter_ini_value_capacity, ini_path);
        if (temp_path.empty())
        {
            return temp_folder;
        }
        std::replace(temp_path.begin(), temp_path.end(), '\\', '/');

        const i32 base = sdk::get_private_profile_int("Settings", "AppdataBase", 0, ini_path);
        std::string folder_text = temp_path;
        if (base == 1 || base == 2)
        {
            const std::filesystem::path& root = base == 1 ? roots.local_app_data : roots.common_app_data;
            folder_text = root.string() + "/" + temp_path;
        }
        if (folder_text.size() > 1 && folder_text.back() != '/')
        {
            folder_text += '/';
        }

        // The crash file holds this process's registers and memory addresses
        // and is replaced at every start: it goes only where this user alone
        // keeps files, never into a folder shared with other users.
        const std::filesystem::path folder = std::filesystem::path(folder_text).lexically_normal();
        const bool is_accepted =
            base != 2 && folder.is_absolute() &&
            (is_crash_folder_inside(folder, roots.local_app_data) || is_crash_folder_inside(folder, roots.temp));
        if (!is_accepted)
        {
            VELK_LOG("WARNING: Crash folder not in a per-user folder, using '{}' instead. ini='{}' TempPath='{}' "
                     "AppdataBase={}",
                     temp_folder.string(), ini_path.string(), temp_path, base);
            return temp_folder;
        }
        return folder;
    }

    bool install(std::u16string_view version_text)
    {
        return install(version_text, sdk::get_module_file_name().parent_path());
    }

    bool install(std::u16string_view version_text, const std::filesystem::path& program_folder)
    {
        if (sdk::is_debugger_present())
        {
            return false;
        }
        if (sdk::get_registry_dword(sdk::registry_hive::current_user, "SOFTWARE\\Ollvane\\Divirevi", "ForceDisabled") ==
            1u)
        {
            return false;
        }
        uninstall();

        const u32 process_id = sdk::get_current_process_id();
        const std::string event_name = fmt::format("QuarnCrash64#{}", process_id);
        crash_reporter.crash_event = sdk::create_event(event_name, true, false);
        crash_reporter.reporter_event = sdk::create_event(event_name + "_B", true, false);

        const crash_folder_roots roots{sdk::get_temp_path(),
                                       sdk::get_known_folder_path(sdk::known_folder::local_app_data),
                                       sdk::get_known_folder_path(sdk::known_folder::common_app_data)};
        const std::filesystem::path crash_path =
            resolve_crash_folder(program_folder / "DODEVER64.ini", roots) / "QuarnCrash.log";
        crash_reporter.crash_file = open_crash_reporter_file(crash_path);
        if (crash_reporter.crash_file < 0)
        {
            VELK_LOG("WARNING: Could not create the crash file '{}'; crashes are not reported.", crash_path.string());
            uninstall();
            return false;
        }

        const std::string version = wide_to_utf8_string(version_text);
        std::memset(crash_reporter.version, 0, sizeof(crash_reporter.version));
        std::memcpy(crash_reporter.version, version.data(),
                    std::min(version.size(), sizeof(crash_reporter.version) - 1));
        std::memset(&crash_reporter.context, 0, sizeof(crash_reporter.context));
        std::memset(&crash_reporter.exception, 0, sizeof(crash_reporter.exception));

        // Started by its full path and without a shell, so that neither the
        // current folder nor the argument can change what runs.
        if (!sdk::create_process(program_folder / "DODEVER64.exe", {std::to_string(process_id)}, true))
        {
            uninstall();
            return false;
        }

        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sdk::set_error_mode(sdk::error_modes::fail_critical_errors | sdk::error_modes::no_fault_error_box);
        sdk::set_unhandled_exception_filter(&on_crash_reporter_unhandled_exception);
        sdk::set_invalid_parameter_handler(&on_crash_reporter_invalid_parameter);
        sdk::set_abort_signal_handler(&on_crash_reporter_abort_signal);
        return true;
    }

    void uninstall()
    {
        sdk::set_unhandled_exception_filter(nullptr);
        sdk::set_invalid_parameter_handler(nullptr);
        sdk::set_abort_signal_handler(nullptr);
        if (crash_reporter.crash_file >= 0)
        {
            ::close(crash_reporter.crash_file);
            crash_reporter.crash_file = -1;
        }
        sdk::close_event(crash_reporter.crash_event);
        sdk::close_event(crash_reporter.reporter_event);
        crash_reporter.crash_event = sdk::event_handle::none;
        crash_reporter.reporter_event = sdk::event_handle::none;
    }

    void set_log_file(log_file* log)
    {
        crash_reporter_log.store(log);
    }

    void forget_log_file(log_file* log)
    {
        log_file* expected = log;
        crash_reporter_log.compare_exchange_strong(expected, nullptr);
    }
} // namespace velk::crash_reporter_client
