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
    // read entries. Archives come from other players and mods: an entry's
    // sizes are only claims, so extraction never allocates more than the
    // bytes the entry actually produced, and all the entries one reader
    // extracts together stay within its limit.
    class miniz_zip_reader
    {
      public:
        // The limit of a reader whose owner set none.
        static constexpr u64 default_max_extracted_size = u64{1} << 30;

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
        // is missing or cannot be extracted. An entry whose size would take
        // the bytes extracted by this reader past its limit is refused with
        // an alert naming it; so is one in a compression method that cannot
        // be read here (LZMA).
        byte_buffer read_file(const std::filesystem::path& name);

        // The most bytes this reader extracts over all its entries.
        void set_max_extracted_size(u64 size) { _max_extracted_size = size; }
        u64 get_max_extracted_size() const { return _max_extracted_size; }
        u64 get_extracted_size() const { return _extracted_size; }

        // Empty while the reader is usable; otherwise why opening failed.
        const std::string& get_error() const { return _error; }

      private:
        void close_archive();

        std::string _path;
        std::string _error;
        std::unique_ptr<u8[]> _memory;
        u64 _memory_size = 0;
        ::zip* _archive = nullptr;
        u64 _max_extracted_size = default_max_extracted_size;
        u64 _extracted_size = 0;
    };
} // namespace velk
