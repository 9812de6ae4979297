#pragma once

#include "engine/io/byte_buffer.h"
#include "engine/utility/integer_types.h"

#include <filesystem>
#include <memory>
#include <string>

struct zip;

namespace velk
{
    class stream;

    // A zip archive held whole in memory, from which named entries are
    // extracted to memory. Callers test get_error() for emptiness before they
    // read entries.
    class miniz_zip_reader
    {
      public:
        // Use open_from_stream.
        miniz_zip_reader();
        // Opens the file (a failure to open is alerted), reads it whole and
        // closes it.
        explicit miniz_zip_reader(const std::filesystem::path& path);
        ~miniz_zip_reader();

        miniz_zip_reader(const miniz_zip_reader&) = delete;
        miniz_zip_reader& operator=(const miniz_zip_reader&) = delete;

        // Reads the stream whole from its current position and opens the archive in it.
        void open_from_stream(stream& stream);

        // The entry's bytes, found by exact, case-sensitive name; none when it
        // is missing or cannot be extracted.
        byte_buffer read_file(const std::filesystem::path& name);

        // Empty while the reader is usable; otherwise why opening failed.
        const std::string& get_error() const { return _error; }

      private:
        void close_archive();

        std::string _path;
        std::string _error;
        std::unique_ptr<u8[]> _memory;
        u64 _memory_size = 0;
        ::zip* _archive = nullptr;
    };
} // namespace velk
