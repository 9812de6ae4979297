#pragma once

#include "engine/utility/integer_types.h"
#include "sdk/win32/crash_handlers.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace velk
{
    class log_file;

    // Hands a crash of this process to the publisher's crash reporter, an
    // outside program installed beside the executable: the program starts
    // it with its process id, and on a crash writes a record into the crash
    // file, sets the event "QuarnCrash64#{pid}" and waits up to 15 seconds for
    // the reporter's "QuarnCrash64#{pid}_B".
    namespace crash_reporter_client
    {
        // The record: product name (64 bytes), version text (64 bytes, the
        // last one zero), 64 zero bytes, the thread id, the x64 thread
        // context and the x64 exception record.
        inline constexpr std::size_t record_size =
            64 + 64 + 64 + 4 + sizeof(sdk::thread_context) + sizeof(sdk::exception_record);
        static_assert(record_size == 1580);
        inline constexpr std::size_t record_thread_id_offset = 192;
        inline constexpr std::size_t record_context_offset = 196;
        inline constexpr std::size_t record_exception_offset = 196 + sizeof(sdk::thread_context);

        // The exception code of a record written for an abort.
        inline constexpr u32 abort_exception_code = 8000;

        // Installs the hand-off unless a debugger is attached or the
        // current user's switch disables it, with the reporter and its
        // "DODEVER64.ini" looked up beside this program's executable.
        // Answers whether the crash handlers were installed.
        bool install(std::u16string_view version_text);
        // The same with the reporter and its ini in that folder.
        bool install(std::u16string_view version_text, const std::filesystem::path& program_folder);
        // Removes the handlers and closes the file and the events.
        void uninstall();

        // The folders a crash folder may lie in or be built from.
        struct crash_folder_roots
        {
            std::filesystem::path temp;
            std::filesystem::path local_app_data;
            std::filesystem::path common_app_data;
        };

        // The folder of the crash file from the reporter's ini ("Settings":
        // "TempPath", "AppdataBase"), with a trailing separator. Only an
        // absolute folder inside the user's own application data or temporary
        // folder is taken; anything else is reported and gives the temporary folder.
        std::filesystem::path resolve_crash_folder(const std::filesystem::path& ini_path,
                                                   const crash_folder_roots& roots);

        // Fills the record's bytes.
        void make_record(std::byte (&record)[record_size], std::string_view version_utf8, u32 thread_id,
                         const sdk::thread_context& context, const sdk::exception_record& exception);

        // The open log, flushed by the crash handlers before they hand over.
        void set_log_file(log_file* log);
        // Forgets the log when it is the one set.
        void forget_log_file(log_file* log);
    } // namespace crash_reporter_client
} // namespace velk
