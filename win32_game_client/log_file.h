#pragma once

#include "engine/io/file_stream.h"
#include "engine/utility/integer_types.h"

#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace velk
{
    // The log of one run in the per-user "logs" folder. While the program
    // runs the file has a name made of the process id and the UTC time it
    // was opened; closing gives it a name that also carries the build
    // number, so that the logs of many runs sit side by side and sort by time.
    class log_file
    {
      public:
        log_file() = default;
        ~log_file();

        log_file(const log_file&) = delete;
        log_file& operator=(const log_file&) = delete;

        // Creates the folder, opens the running file and logs its two first
        // lines through the installed log handler. A file that cannot be
        // opened is alerted; lines then reach only the debugger output.
        void open(const std::filesystem::path& user_path);

        // Writes the bytes of one line when the file is open. Every use of
        // the file holds the log mutex, and only for the write itself. A
        // failing write or flush is told once to the debugger output only:
        // an alert would come back here as a log line.
        void write(std::string_view line);
        void flush();
        // Closes the file and renames it to its final name; when the rename
        // fails it keeps the running name.
        void close_and_rename();

        // For a crash handler: flushes the file when the log mutex comes free
        // within a tenth of a second, and reports nothing.
        void flush_after_crash();

        bool is_open();
        const std::filesystem::path& get_running_path() const { return _running_path; }
        const std::filesystem::path& get_final_path() const { return _final_path; }

        // The UTC date and time as the file names show it: "[%F][%H-%M-%S]".
        static std::string make_time_text(std::time_t utc_time);
        static std::string make_running_file_name(u32 process_id, std::string_view time_text);
        static std::string make_final_file_name(u32 process_id, std::string_view time_text);

      private:
        // Under the log mutex.
        void report_failure(std::string_view operation);

        std::mutex _mutex;
        file_stream_ptr _stream;
        std::filesystem::path _running_path;
        std::filesystem::path _final_path;
        bool _has_reported_failure = false;
    };
} // namespace velk
