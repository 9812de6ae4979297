#include "engine/io/miniz_zip_reader.h"

#include "engine/io/file_stream.h"
#include "engine/utility/assert.h"

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace velk
{
    namespace
    {
        // Entry names are stored with a 16-bit length.
        constexpr std::size_t max_entry_name_size = 65535;

        // Deflate cannot expand data more than 1032 times; a stored entry not at
        // all. An entry that claims more than its compressed bytes can give is
        // corrupt, and its size is never allocated.
        u64 get_max_uncompressed_size(const zip_stat_t& stat)
        {
            if (stat.comp_method == ZIP_CM_STORE)
            {
                return stat.comp_size;
            }
            constexpr u64 max_expansion = 1032;
            return stat.comp_size * max_expansion + max_expansion;
        }

        // Extracts the entry into a buffer that grows as bytes arrive, so that
        // a size the entry only claims is never allocated. The data must end
        // exactly at the claimed size: reading one byte more confirms that,
        // and lets the archive check the entry's checksum.
        bool try_extract(zip_file_t* file, u64 size, byte_buffer& result)
        {
            constexpr u64 first_capacity = 64 * 1024;
            const u64 limit = size + 1;
            u64 capacity = std::min(first_capacity, limit);
            std::unique_ptr<u8[]> data = std::make_unique_for_overwrite<u8[]>(capacity);
            u64 read = 0;
            while (true)
            {
                if (read == capacity)
                {
                    if (capacity == limit)
                    {
                        return false;
                    }
                    const u64 grown = std::min(capacity * 2, limit);
                    std::unique_ptr<u8[]> larger = std::make_unique_for_overwrite<u8[]>(grown);
                    std::memcpy(larger.get(), data.get(), read);
                    data = std::move(larger);
                    capacity = grown;
                }
                const zip_int64_t count = zip_fread(file, data.get() + read, capacity - read);
                if (count < 0)
                {
                    return false;
                }
                if (count == 0)
                {
                    break;
                }
                read += static_cast<u64>(count);
            }
            if (read != size)
            {
                return false;
            }
            result.data = std::move(data);
            result.data_size = size;
            return true;
        }
    } // namespace

    miniz_zip_reader::miniz_zip_reader() = default;

    miniz_zip_reader::miniz_zip_reader(const std::filesystem::path& path) : _path(path.string())
    {
        file_stream_ptr file = open_file_stream(path, file_mode::open_read, true);
        if (file == nullptr)
        {
            // The failure to open is alerted already; no entry can be read.
            _error = fmt::format("zip_reader failed to open '{}'", _path);
            return;
        }
        open_from_stream(*file);
    }

    miniz_zip_reader::~miniz_zip_reader()
    {
        if (_error.empty())
        {
            close_archive();
        }
    }

    void miniz_zip_reader::close_archive()
    {
        if (_archive == nullptr)
        {
            return;
        }
        if (zip_close(_archive) != 0)
        {
            VELK_ALERT("mz_zip_reader_end failed");
            zip_discard(_archive);
        }
        _archive = nullptr;
    }

    void miniz_zip_reader::open_from_stream(stream& stream)
    {
        close_archive();
        _error.clear();
        const u64 size = stream.get_size();
        if (size == 0)
        {
            _error = "zip_reader stream size is 0";
            return;
        }

        _memory = std::make_unique<u8[]>(size);
        _memory_size = size;
        VELK_ASSERT(stream.read_bytes(_memory.get(), size) == size);

        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(_memory.get(), _memory_size, 0, &error);
        if (source != nullptr)
        {
            _archive = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (_archive == nullptr)
            {
                zip_source_free(source);
            }
        }
        if (_archive == nullptr)
        {
            _error = fmt::format("mz_zip_reader_init_mem for failed : {}", zip_error_strerror(&error));
        }
        zip_error_fini(&error);
    }

    byte_buffer miniz_zip_reader::read_file(const std::filesystem::path& name)
    {
        if (!_error.empty())
        {
            VELK_ALERT("{}", _error);
            return {};
        }

        const std::string name_utf8 = name.string();
        if (_archive == nullptr || name_utf8.size() > max_entry_name_size)
        {
            VELK_LOG("mz_zip_reader_locate_file_v2 failed : {}", name_utf8);
            return {};
        }
        const zip_int64_t index = zip_name_locate(_archive, name_utf8.c_str(), ZIP_FL_ENC_RAW);
        if (index < 0)
        {
            const bool is_missing = zip_error_code_zip(zip_get_error(_archive)) == ZIP_ER_NOENT;
            zip_error_clear(_archive);
            if (!is_missing)
            {
                VELK_LOG("mz_zip_reader_locate_file_v2 failed : {}", name_utf8);
            }
            return {};
        }

        zip_stat_t stat;
        zip_stat_init(&stat);
        const zip_uint64_t wanted = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
        if (zip_stat_index(_archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
            (stat.valid & wanted) != wanted)
        {
            zip_error_clear(_archive);
            VELK_ALERT("mz_zip_reader_file_stat failed : {}", name_utf8);
            return {};
        }

        if (zip_compression_method_supported(stat.comp_method, 0) == 0)
        {
            VELK_ALERT("mz_zip_reader_extract_to_mem failed : {} (compression method {} cannot be read)", name_utf8,
                       stat.comp_method);
            return {};
        }
        const bool is_consistent = stat.comp_size <= _memory_size && stat.size <= get_max_uncompressed_size(stat);
        if (is_consistent && stat.size > _max_extracted_size - std::min(_extracted_size, _max_extracted_size))
        {
            VELK_ALERT("mz_zip_reader_extract_to_mem failed : {} ({} bytes would take the archive past its limit "
                       "of {} extracted bytes)",
                       name_utf8, stat.size, _max_extracted_size);
            return {};
        }

        byte_buffer result;
        bool is_extracted = false;
        if (is_consistent)
        {
            if (zip_file_t* file = zip_fopen_index(_archive, static_cast<zip_uint64_t>(index), 0))
            {
                is_extracted = try_extract(file, stat.size, result);
                zip_fclose(file);
            }
        }
        zip_error_clear(_archive);
        if (!is_extracted)
        {
            VELK_ALERT("mz_zip_reader_extract_to_mem failed : {}", name_utf8);
            return {};
        }
        _extracted_size += result.data_size;
        return result;
    }
} // namespace velk
