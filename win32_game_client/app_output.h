#pragma once

#include "engine/utility/integer_types.h"
#include "win32_game_client/error_dialog.h"
#include "win32_game_client/log_file.h"

#include <oneapi/tbb/concurrent_queue.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace velk
{
    // A report of another thread waiting for the main thread to show it.
    // Shared by the waiting thread and the queue; the one that lets go last
    // frees it.
    struct error_dialog_request
    {
        const char* source_path = nullptr;
        u32 line = 0;
        std::string title;
        // Already extended with the version and the log path.
        std::string text;
        // Guards result and has_result.
        std::mutex mutex;
        std::condition_variable condition;
        u32 result = 0;
        bool has_result = false;
    };

    // The application's end of the engine's log, alert and assert slots:
    // every log line goes to the debugger output and the log file, every
    // alert and failed assertion to the error dialog on the main thread.
    // A report from another thread waits for the main thread's pump, at most
    // one second. The constructing thread is the main thread.
    class app_output
    {
      public:
        app_output() = default;

        app_output(const app_output&) = delete;
        app_output& operator=(const app_output&) = delete;

        // Fills the engine's assert, alert and log slots, in that order.
        void install_sinks();
        // Empties them again, in the same order; the engine's defaults apply after it.
        static void remove_sinks();

        // The log sink.
        void write_log_line(const char* source_path, u32 line, std::string_view message);
        // The alert sink; the engine passes an empty extra text.
        error_dialog_result on_alert(const char* source_path, u32 line, const char* message, const char* extra_text);
        // The assert sink.
        error_dialog_result on_assert(const char* source_path, u32 line, const char* expression,
                                      const char* stack_trace);
        error_dialog_result show_error_dialog(const char* source_path, u32 line, std::string_view text,
                                              std::string_view title);

        // Shows at most one queued report of another thread. Main thread only.
        void pump_error_dialog_requests();

        // The allocator's error hook: alerts "mimalloc error : {} ({})".
        static void on_allocator_error(int error_number, void* argument);
        // The allocator's output hook: the text goes to the debugger output.
        static void on_allocator_output(const char* message, void* argument);
        // "EAGAIN", "ENOMEM", "EFAULT", "EINVAL", "EOVERFLOW" or "???".
        static std::string_view get_allocator_error_name(int error_number);

        error_dialog& get_error_dialog() { return _error_dialog; }
        log_file& get_log_file() { return _log_file; }

        // One log line: "[{time}][{thread:>6}][{stem:>25}] {message}\n". A
        // longer stem is printed whole; a zero byte of the message is written
        // as "\0", so that the whole line reaches the file.
        static std::string format_log_line(std::string_view time_text, u32 thread_id, std::string_view source_stem,
                                           std::string_view message);
        // The UTC time of day with seven fractional digits, "20:54:34.0421337".
        static std::string make_log_time_text(std::chrono::system_clock::time_point time);
        // The file name of the source path without its folders (either
        // separator) and without its extension.
        static std::string_view get_source_stem(std::string_view source_path);

      private:
        error_dialog_result wait_for_main_thread(const char* source_path, u32 line, std::string_view text,
                                                 std::string extended_text, std::string_view title);

        error_dialog _error_dialog;
        log_file _log_file;
        tbb::concurrent_queue<std::shared_ptr<error_dialog_request>> _requests;
    };
} // namespace velk
