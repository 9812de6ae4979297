#pragma once

#include "engine/io/file_stream.h"
#include "engine/utility/integer_types.h"

#include <filesystem>
#include <span>
#include <string_view>

struct zip;

namespace velk
{
    // Writes a zip archive to a file, entry by entry, deflated at the fastest
    // level. The archive is finished and the file closed by finish, or else
    // on destruction, where a failure is only alerted.
    class miniz_zip_writer
    {
      public:
        // Creates the file (a failure is alerted) and starts an archive on it.
        explicit miniz_zip_writer(const std::filesystem::path& path);
        ~miniz_zip_writer();

        miniz_zip_writer(const miniz_zip_writer&) = delete;
        miniz_zip_writer& operator=(const miniz_zip_writer&) = delete;

        void add_file(std::string_view name, std::span<const u8> bytes);

        // Writes the archive out and closes the file: true only when the file
        // was created, every entry was added, and every write, the flush and
        // the close succeeded. Failures are alerted as on destruction. Once;
        // nothing may be added afterwards.
        [[nodiscard]] bool finish();

      private:
        friend struct zip_writer_output;

        std::filesystem::path _path;
        file_stream_ptr _file_stream;
        ::zip* _archive = nullptr;
        // Where the file stream stands.
        u64 _current_offset = 0;
        // Where the archive writes next, and how far the file reaches.
        u64 _write_offset = 0;
        u64 _end_offset = 0;
        // The last failure of the output, as the archive's error codes.
        int _output_error = 0;
        int _output_system_error = 0;
        // An entry could not be added, or the file not be written.
        bool _has_failed = false;
        bool _is_finished = false;
    };
} // namespace velk
