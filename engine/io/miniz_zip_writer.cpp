#include "engine/io/miniz_zip_writer.h"

#include "engine/utility/assert.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace velk
{
    namespace
    {
        // The archive's last error as text; the error is reset, so that a
        // later report does not repeat it.
        std::string take_error_text(::zip* archive)
        {
            if (archive == nullptr)
            {
                zip_error_t error;
                zip_error_init_with_code(&error, ZIP_ER_INVAL);
                std::string text = zip_error_strerror(&error);
                zip_error_fini(&error);
                return text;
            }
            std::string text = zip_error_strerror(zip_get_error(archive));
            zip_error_clear(archive);
            return text;
        }
    } // namespace

    // The archive's output: the archive writes through these commands into
    // the writer's file stream.
    struct zip_writer_output
    {
        static zip_int64_t call(void* context, void* data, zip_uint64_t length, zip_source_cmd_t command)
        {
            miniz_zip_writer& writer = *static_cast<miniz_zip_writer*>(context);
            switch (command)
            {
            case ZIP_SOURCE_SUPPORTS:
                return ZIP_SOURCE_SUPPORTS_WRITABLE;
            case ZIP_SOURCE_STAT:
                // The archive starts empty: there is nothing to read.
                return fail(writer, ZIP_ER_READ, ENOENT);
            case ZIP_SOURCE_ERROR: {
                zip_error_t error;
                zip_error_init(&error);
                zip_error_set(&error, writer._output_error, writer._output_system_error);
                const zip_int64_t size = zip_error_to_data(&error, data, length);
                zip_error_fini(&error);
                return size;
            }
            case ZIP_SOURCE_BEGIN_WRITE:
                writer._write_offset = writer._current_offset;
                return 0;
            case ZIP_SOURCE_WRITE:
                return write(writer, writer._write_offset, data, length);
            case ZIP_SOURCE_SEEK_WRITE: {
                zip_error_t error;
                zip_error_init(&error);
                const zip_int64_t offset =
                    zip_source_seek_compute_offset(writer._write_offset, writer._end_offset, data, length, &error);
                zip_error_fini(&error);
                if (offset < 0)
                {
                    return fail(writer, ZIP_ER_INVAL, 0);
                }
                writer._write_offset = static_cast<u64>(offset);
                return 0;
            }
            case ZIP_SOURCE_TELL_WRITE:
                return static_cast<zip_int64_t>(writer._write_offset);
            case ZIP_SOURCE_COMMIT_WRITE:
                if (!writer._file_stream->try_flush())
                {
                    writer._has_failed = true;
                    return fail(writer, ZIP_ER_WRITE, errno);
                }
                return 0;
            case ZIP_SOURCE_REMOVE: {
                // An archive without entries is still written as a valid,
                // empty one: its end-of-central-directory record alone.
                const std::array<u8, 22> end_record{0x50, 0x4B, 0x05, 0x06};
                return write(writer, 0, end_record.data(), end_record.size()) < 0 ? -1 : 0;
            }
            case ZIP_SOURCE_ROLLBACK_WRITE:
            case ZIP_SOURCE_FREE:
                return 0;
            default:
                return fail(writer, ZIP_ER_OPNOTSUPP, 0);
            }
        }

        static zip_int64_t fail(miniz_zip_writer& writer, int error, int system_error)
        {
            writer._output_error = error;
            writer._output_system_error = system_error;
            return -1;
        }

        // Writes the bytes at the offset, moving the stream there first when it
        // stands elsewhere; answers the length.
        static zip_int64_t write(miniz_zip_writer& writer, u64 offset, const void* data, u64 length)
        {
            if (offset != writer._current_offset)
            {
                writer._file_stream->seek(seek_origin::begin, offset);
                // A failed seek shows in the write that follows.
                writer._current_offset = offset;
            }
            if (!writer._file_stream->try_write_bytes(data, length))
            {
                // Where the stream stands after a short write is unknown.
                writer._current_offset = ~u64{0};
                writer._has_failed = true;
                return fail(writer, ZIP_ER_WRITE, errno);
            }
            writer._current_offset += length;
            writer._write_offset = writer._current_offset;
            writer._end_offset = std::max(writer._end_offset, writer._current_offset);
            return static_cast<zip_int64_t>(length);
        }
    };

    miniz_zip_writer::miniz_zip_writer(const std::filesystem::path& path)
        : _path(path), _file_stream(open_file_stream(path, file_mode::create_write, true))
    {
        if (_file_stream == nullptr)
        {
            return;
        }

        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* output = zip_source_function_create(&zip_writer_output::call, this, &error);
        if (output != nullptr)
        {
            _archive = zip_open_from_source(output, ZIP_CREATE | ZIP_TRUNCATE, &error);
            if (_archive == nullptr)
            {
                zip_source_free(output);
            }
        }
        if (_archive == nullptr)
        {
            VELK_ALERT("mz_zip_writer_init_v2 failed : {}", zip_error_strerror(&error));
        }
        zip_error_fini(&error);
    }

    miniz_zip_writer::~miniz_zip_writer()
    {
        if (!_is_finished)
        {
            (void)finish();
        }
    }

    bool miniz_zip_writer::finish()
    {
        VELK_ASSERT(!_is_finished);
        if (_is_finished)
        {
            return false;
        }
        _is_finished = true;
        // Closing the archive compresses and writes every entry, then the
        // central directory. An archive that was never started reports, as
        // every other use of it does.
        const bool is_closed = _archive != nullptr && zip_close(_archive) == 0;
        if (!is_closed)
        {
            VELK_ALERT("mz_zip_writer_finalize_archive failed : {}", take_error_text(_archive));
        }
        if (_archive == nullptr)
        {
            VELK_ALERT("mz_zip_writer_end failed : {}", take_error_text(_archive));
        }
        else if (!is_closed)
        {
            zip_discard(_archive);
        }
        const bool was_started = _archive != nullptr;
        _archive = nullptr;
        // Bytes still buffered can fail only here.
        const bool is_flushed = _file_stream != nullptr && _file_stream->try_flush();
        _file_stream.reset();
        return was_started && is_closed && is_flushed && !_has_failed;
    }

    void miniz_zip_writer::add_file(std::string_view name, std::span<const u8> bytes)
    {
        VELK_LOG("Adding file to zip '{}' : '{}' ({} bytes)", _path.string(), name, bytes.size());

        VELK_ASSERT(!_is_finished);
        bool is_added = false;
        if (_archive != nullptr && !_is_finished)
        {
            // The archive reads its entries when it is closed: it keeps a copy.
            void* copy = bytes.empty() ? nullptr : std::malloc(bytes.size());
            if (copy != nullptr)
            {
                std::memcpy(copy, bytes.data(), bytes.size());
            }
            zip_source_t* source = zip_source_buffer(_archive, copy, bytes.size(), 1);
            const std::string name_text(name);
            const zip_int64_t index =
                source != nullptr ? zip_file_add(_archive, name_text.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
            if (index < 0)
            {
                if (source != nullptr)
                {
                    zip_source_free(source);
                }
                else
                {
                    std::free(copy);
                }
            }
            is_added = index >= 0 &&
                       zip_set_file_compression(_archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) == 0;
        }
        if (!is_added)
        {
            _has_failed = true;
            VELK_ALERT("mz_zip_writer_add_mem failed. file_name={} size={} error={}", name, bytes.size(),
                       take_error_text(_archive));
        }
    }
} // namespace velk
