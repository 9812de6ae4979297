#include "engine/io/miniz_zip_reader.h"

#include "engine/io/file_stream.h"
#include "engine/utility/assert.h"

#include <zip.h>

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

        // Reads the whole entry and then one byte more, so that the archive
        // checks the entry's length and checksum.
        bool try_extract(zip_file_t* file, u8* data, u64 size)
        {
            u64 read = 0;
            while (read < size)
            {
                const zip_int64_t count = zip_fread(file, data + read, size - read);
                if (count <= 0)
                {
                    return false;
                }
                read += static_cast<u64>(count);
            }
            u8 extra = 0;
            return zip_fread(file, &extra, 1) == 0;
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

        byte_buffer result;
        bool is_extracted = false;
        if (stat.comp_size <= _memory_size && stat.size <= get_max_uncompressed_size(stat))
        {
            result.data = std::make_unique_for_overwrite<u8[]>(stat.size);
            result.data_size = stat.size;
            if (zip_file_t* file = zip_fopen_index(_archive, static_cast<zip_uint64_t>(index), 0))
            {
                is_extracted = try_extract(file, result.data.get(), result.data_size);
                zip_fclose(file);
            }
        }
        zip_error_clear(_archive);
        if (!is_extracted)
        {
            VELK_ALERT("mz_zip_reader_extract_to_mem failed : {}", name_utf8);
            return {};
        }
        return result;
    }
} // namespace velk
