#include "win32_game_client/app_output.h"

#include "engine/io/path_text.h"
#include "engine/utility/assert.h"
#include "sdk/win32/debugger.h"
#include "sdk/win32/process.h"
#include "win32_game_client/app_version.h"

#include <fmt/format.h>

namespace velk
{
    void app_output::install_sinks()
    {
        get_assert_failed_handler() = [this](const char* source_path, u32 line, const char* expression,
                                             const char* stack_trace) {
            return on_assert(source_path, line, expression, stack_trace);
        };
        get_alert_handler() = [this](const char* source_path, u32 line, const char* message, const char* extra_text) {
            return on_alert(source_path, line, message, extra_text);
        };
        get_log_handler() = [this](const char* source_path, u32 line, std::string_view message) {
            write_log_line(source_path, line, message);
        };
    }

    void app_output::remove_sinks()
    {
        get_assert_failed_handler() = {};
        get_alert_handler() = {};
        get_log_handler() = {};
    }

    std::string app_output::make_log_time_text(std::chrono::system_clock::time_point time)
    {
        using ticks = std::chrono::duration<i64, std::ratio<1, 10'000'000>>;
        const auto since_epoch = std::chrono::floor<ticks>(time.time_since_epoch());
        const auto since_midnight = since_epoch - std::chrono::floor<std::chrono::days>(since_epoch);
        const auto hours = std::chrono::floor<std::chrono::hours>(since_midnight);
        const auto minutes = std::chrono::floor<std::chrono::minutes>(since_midnight - hours);
        const auto seconds = std::chrono::floor<std::chrono::seconds>(since_midnight - hours - minutes);
        const auto fraction = since_midnight - hours - minutes - seconds;
        return fmt::format("{:02}:{:02}:{:02}.{:07}", hours.count(), minutes.count(), seconds.count(),
                           fraction.count());
    }

    std::string_view app_output::get_source_stem(std::string_view source_path)
    {
        const std::string_view file_name = get_last_path_part(source_path);
        const std::size_t dot = file_name.rfind('.');
        // A name that starts with its only dot has no extension.
        if (dot == std::string_view::npos || dot == 0 || file_name == "..")
        {
            return file_name;
        }
        return file_name.substr(0, dot);
    }

    std::string app_output::format_log_line(std::string_view time_text, u32 thread_id, std::string_view source_stem,
                                            std::string_view message)
    {
        std::string line = fmt::format("[{}][{:>6}][{:>25}] ", time_text, thread_id, source_stem);
        line.reserve(line.size() + message.size() + 1);
        for (const char c : message)
        {
            if (c == '\0')
            {
                line += "\\0";
            }
            else
            {
                line += c;
            }
        }
        line += '\n';
        return line;
    }

    void app_output::write_log_line(const char* source_path, u32, std::string_view message)
    {
        const std::string line =
            format_log_line(make_log_time_text(std::chrono::system_clock::now()), sdk::get_current_thread_id(),
                            get_source_stem(source_path != nullptr ? source_path : ""), message);
        sdk::output_debug_string(line.c_str());
        _log_file.write(line);
    }

    error_dialog_result app_output::on_alert(const char* source_path, u32 line, const char* message,
                                             const char* extra_text)
    {
        const std::string title = fmt::format("ALERT @ {}({})", get_source_stem(source_path), line);
        const std::string text = fmt::format("{}\n\n{}", message, extra_text != nullptr ? extra_text : "");
        return show_error_dialog(source_path, line, text, title);
    }

    error_dialog_result app_output::on_assert(const char* source_path, u32 line, const char* expression,
                                              const char* stack_trace)
    {
        const std::string title = fmt::format("ASSERT @ {}({})", get_source_stem(source_path), line);
        const std::string text = fmt::format("ASSERT({})\n\n{}", expression, stack_trace != nullptr ? stack_trace : "");
        return show_error_dialog(source_path, line, text, title);
    }

    error_dialog_result app_output::show_error_dialog(const char* source_path, u32 line, std::string_view text,
                                                      std::string_view title)
    {
        write_log_line(source_path, line, text);
        _log_file.flush();

        std::string extended_text =
            fmt::format("{}\n\nversion={}.{}.{} ({})\nlog={}", text, app_version_major, app_version_minor,
                        app_version_patch, app_build_number, _log_file.get_running_path().string());

        error_dialog_result result = error_dialog_result::skip;
        if (!_error_dialog.is_in_main_thread())
        {
            result = wait_for_main_thread(source_path, line, text, std::move(extended_text), title);
        }
        else if (!_error_dialog.is_showing())
        {
            result = _error_dialog.show(title, extended_text);
        }
        // else: raised inside the dialog's own loop; carry on without a second dialog.

        _log_file.flush();
        return result;
    }

    error_dialog_result app_output::wait_for_main_thread(const char* source_path, u32 line, std::string_view text,
                                                         std::string extended_text, std::string_view title)
    {
        auto request = std::make_shared<error_dialog_request>();
        request->source_path = source_path;
        request->line = line;
        request->title = std::string(title);
        request->text = std::move(extended_text);
        _requests.push(request);

        std::unique_lock lock(request->mutex);
        using clock = std::chrono::steady_clock;
        const clock::time_point now = clock::now();
        const clock::duration wait_time = std::chrono::seconds(1);
        const clock::time_point deadline =
            now > clock::time_point::max() - wait_time ? clock::time_point::max() : now + wait_time;
        if (!request->condition.wait_until(lock, deadline, [&] { return request->has_result; }))
        {
            VELK_LOG("WARNING: Timed out waiting for error_dialog_result (most likely due to deadlock between "
                     "main_and_rendering_mutex OR tbb worker thread).\n{}",
                     text);
            return sdk::is_debugger_present() ? error_dialog_result::debug_break_and_ignore
                                              : error_dialog_result::skip_and_ignore;
        }
        return static_cast<error_dialog_result>(request->result);
    }

    void app_output::pump_error_dialog_requests()
    {
        VELK_ASSERT(_error_dialog.is_in_main_thread());
        std::shared_ptr<error_dialog_request> request;
        if (!_requests.try_pop(request))
        {
            return;
        }
        {
            std::lock_guard lock(request->mutex);
            request->result = static_cast<u32>(_error_dialog.show(request->title, request->text));
            request->has_result = true;
        }
        // A thread that timed out already is gone; its answer is dropped with the request.
        request->condition.notify_one();
    }

    std::string_view app_output::get_allocator_error_name(int error_number)
    {
        // The allocator's error numbers, as the platform's runtime numbers them.
        switch (error_number)
        {
        case 11:
            return "EAGAIN";
        case 12:
            return "ENOMEM";
        case 14:
            return "EFAULT";
        case 22:
            return "EINVAL";
        case 132:
            return "EOVERFLOW";
        default:
            return "???";
        }
    }

    void app_output::on_allocator_error(int error_number, void*)
    {
        VELK_ALERT("mimalloc error : {} ({})", get_allocator_error_name(error_number), error_number);
    }

    void app_output::on_allocator_output(const char* message, void*)
    {
        sdk::output_debug_string(message);
    }
} // namespace velk
