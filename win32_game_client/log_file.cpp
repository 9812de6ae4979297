#include "win32_game_client/log_file.h"

#include "engine/io/filesystem_helpers.h"
#include "engine/utility/assert.h"
#include "sdk/win32/debugger.h"
#include "sdk/win32/process.h"
#include "win32_game_client/app_version.h"
#include "win32_game_client/crash_reporter_client.h"

#include <fmt/chrono.h>

#include <chrono>
#include <system_error>
#include <thread>

namespace velk
{
    log_file::~log_file()
    {
        crash_reporter_client::forget_log_file(this);
        // The shut-down closes and renames the file before it goes.
        VELK_ASSERT(_stream == nullptr);
    }

    std::string log_file::make_time_text(std::time_t utc_time)
    {
        return fmt::format("[{:%F}][{:%H-%M-%S}]", fmt::gmtime(utc_time), fmt::gmtime(utc_time));
    }

    std::string log_file::make_running_file_name(u32 process_id, std::string_view time_text)
    {
        // The opening time keeps a later run that gets the same process id
        // from replacing the log of a run that crashed.
        return fmt::format("korva_log_{}_{}.txt", process_id, time_text);
    }

    std::string log_file::make_final_file_name(u32 process_id, std::string_view time_text)
    {
        return fmt::format("korva_log_{}_{}_{}.txt", app_build_number, time_text, process_id);
    }

    void log_file::open(const std::filesystem::path& user_path)
    {
        VELK_ASSERT(_running_path.empty());
        const std::filesystem::path folder = user_path / "logs";
        velk::create_directories(folder);

        const u32 process_id = sdk::get_current_process_id();
        const std::time_t now = std::chrono::system_clock::to_time_t(
            std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
        const std::string time_text = make_time_text(now);
        _running_path = folder / make_running_file_name(process_id, time_text);
        _final_path = folder / make_final_file_name(process_id, time_text);

        // Opened outside the log mutex: a failure is alerted, and the alert
        // is logged, which takes the mutex.
        file_stream_ptr stream = open_file_stream(_running_path, file_mode::create_write, true);
        {
            std::lock_guard lock(_mutex);
            _stream = std::move(stream);
        }
        crash_reporter_client::set_log_file(this);

        VELK_LOG("Opened log file. path='{}'. Will be '{}' on exit.", _running_path.string(), _final_path.string());
        VELK_LOG("Version = {}.{}.{} ({})", app_version_major, app_version_minor, app_version_patch, app_build_number);
    }

    void log_file::write(std::string_view line)
    {
        std::lock_guard lock(_mutex);
        if (_stream != nullptr && !_stream->try_write_bytes(line.data(), line.size()))
        {
            report_failure("write");
        }
    }

    void log_file::flush()
    {
        std::lock_guard lock(_mutex);
        if (_stream != nullptr && !_stream->try_flush())
        {
            report_failure("flush");
        }
    }

    void log_file::report_failure(std::string_view operation)
    {
        if (!_has_reported_failure)
        {
            _has_reported_failure = true;
            const std::string text =
                fmt::format("WARNING: Log file {} failed; later failures are not told. path='{}'\n", operation,
                            _running_path.string());
            sdk::output_debug_string(text.c_str());
        }
    }

    void log_file::close_and_rename()
    {
        crash_reporter_client::forget_log_file(this);
        file_stream_ptr stream;
        {
            std::lock_guard lock(_mutex);
            stream = std::move(_stream);
        }
        if (stream == nullptr)
        {
            return;
        }
        // Closed outside the log mutex, for a failure to close is reported,
        // and the report is logged. No line reaches the file any more.
        stream.reset();
        std::error_code error;
        std::filesystem::rename(_running_path, _final_path, error);
        if (error)
        {
            VELK_LOG("WARNING: Renaming the log file failed; it keeps its running name. path='{}' new_path='{}' "
                     "error='{}'",
                     _running_path.string(), _final_path.string(), error.message());
        }
    }

    void log_file::flush_after_crash()
    {
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            if (_mutex.try_lock())
            {
                if (_stream != nullptr)
                {
                    _stream->try_flush();
                }
                _mutex.unlock();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    bool log_file::is_open()
    {
        std::lock_guard lock(_mutex);
        return _stream != nullptr;
    }
} // namespace velk
