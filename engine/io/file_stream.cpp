#include "engine/io/file_stream.h"

#include "engine/utility/assert.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <limits>

namespace velk
{
    namespace
    {
        // Opens the file with the sharing rule of the platform's deny-write
        // mode: a reader holds a shared lock and a writer an exclusive one, so
        // that any number of readers, or one writer, have the file at a time.
        // A file is truncated only once its lock is held, so that a refused
        // writer destroys nothing.
        std::FILE* open_deny_write(const std::filesystem::path& path, file_mode mode)
        {
            int flags = O_CLOEXEC;
            const char* mode_text = "";
            switch (mode)
            {
            case file_mode::open_read:
                flags |= O_RDONLY;
                mode_text = "rb";
                break;
            case file_mode::create_write:
                flags |= O_WRONLY | O_CREAT;
                mode_text = "wb";
                break;
            case file_mode::append_write:
                flags |= O_WRONLY | O_CREAT | O_APPEND;
                mode_text = "ab";
                break;
            default:
                VELK_ASSERT(false);
                return nullptr;
            }

            const int fd = ::open(path.c_str(), flags, 0666);
            if (fd < 0)
            {
                return nullptr;
            }
            struct stat status
            {
            };
            const int lock = mode == file_mode::open_read ? LOCK_SH : LOCK_EX;
            const bool is_usable =
                ::fstat(fd, &status) == 0 && !S_ISDIR(status.st_mode) && ::flock(fd, lock | LOCK_NB) == 0 &&
                (mode != file_mode::create_write || !S_ISREG(status.st_mode) || ::ftruncate(fd, 0) == 0);
            std::FILE* handle = is_usable ? ::fdopen(fd, mode_text) : nullptr;
            if (handle == nullptr)
            {
                ::close(fd);
            }
            return handle;
        }
    } // namespace

    std::string_view file_mode_to_string(file_mode mode)
    {
        switch (mode)
        {
        case file_mode::open_read:
            return "open_read";
        case file_mode::create_write:
            return "create_write";
        case file_mode::append_write:
            return "append_write";
        case file_mode::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }

    std::unique_ptr<file_stream> file_stream::open(const std::filesystem::path& path, file_mode mode,
                                                   bool report_failure)
    {
        std::FILE* handle = open_deny_write(path, mode);
        if (handle == nullptr)
        {
            if (report_failure)
            {
                VELK_ALERT("Open file failed. path='{}' mode={}", path.string(), file_mode_to_string(mode));
            }
            return nullptr;
        }
        return std::unique_ptr<file_stream>(new file_stream(path, mode, handle));
    }

    file_stream::file_stream(std::filesystem::path path, file_mode mode, std::FILE* handle)
        : _path(std::move(path)), _mode(mode), _handle(handle)
    {
    }

    file_stream::~file_stream()
    {
        VELK_ASSERT(_handle == nullptr);
        // Closed here all the same, so that neither the bytes written nor the
        // handle are lost.
        if (_handle != nullptr)
        {
            ::fclose(_handle);
        }
    }

    void file_stream::close()
    {
        VELK_ASSERT(_handle != nullptr);
        std::FILE* handle = _handle;
        _handle = nullptr;
        if (handle != nullptr)
        {
            VELK_ASSERT(::fclose(handle) == 0);
        }
    }

    u64 file_stream::get_size()
    {
        VELK_ASSERT(::ftell(_handle) == 0);
        VELK_ASSERT(::fseek(_handle, 0, 2) == 0);
        const long size = ::ftell(_handle);
        VELK_ASSERT(::fseek(_handle, 0, 0) == 0);
        return size > 0 ? static_cast<u64>(size) : 0;
    }

    void file_stream::seek(seek_origin origin, u64 offset)
    {
        int whence = SEEK_SET;
        switch (origin)
        {
        case seek_origin::current:
            whence = SEEK_CUR;
            break;
        case seek_origin::begin:
            whence = SEEK_SET;
            break;
        case seek_origin::end:
            whence = SEEK_END;
            break;
        default:
            VELK_ASSERT(false);
            break;
        }
        if (offset > static_cast<u64>(std::numeric_limits<i32>::max()))
        {
            std::terminate();
        }
        if (::fseek(_handle, static_cast<long>(offset), whence) != 0)
        {
            VELK_ALERT("File seek failed. path='{}'", _path.string());
        }
    }

    u64 file_stream::read_bytes(void* data, u64 size)
    {
        return ::fread(data, 1, size, _handle);
    }

    void file_stream::write_bytes(const void* data, u64 size)
    {
        VELK_ASSERT(is_writable());
        if (::fwrite(data, 1, size, _handle) < size)
        {
            VELK_ALERT("File write_bytes failed. path='{}' count={}", _path.string(), size);
        }
    }

    void file_stream::flush()
    {
        // Bytes that were buffered by earlier writes can fail only here.
        if (::fflush(_handle) != 0)
        {
            VELK_ALERT("File flush failed. path='{}'", _path.string());
        }
    }

    bool file_stream::try_write_bytes(const void* data, u64 size)
    {
        return _handle != nullptr && is_writable() && ::fwrite(data, 1, size, _handle) == size;
    }

    bool file_stream::try_flush()
    {
        return _handle != nullptr && ::fflush(_handle) == 0;
    }

    void file_stream_closer::operator()(file_stream* stream) const
    {
        stream->close();
        delete stream;
    }

    file_stream_ptr open_file_stream(const std::filesystem::path& path, file_mode mode, bool report_failure)
    {
        return file_stream_ptr(file_stream::open(path, mode, report_failure).release());
    }
} // namespace velk
