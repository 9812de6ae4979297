#include "engine/io/atomic_file_writer.h"

#include "engine/utility/assert.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace velk
{
    namespace
    {
        // Makes a rename in the folder survive a crash of the machine.
        void sync_folder(const std::filesystem::path& folder)
        {
            const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0)
            {
                ::fsync(fd);
                ::close(fd);
            }
        }
    } // namespace

    std::unique_ptr<atomic_file_writer> atomic_file_writer::open(const std::filesystem::path& path)
    {
        std::filesystem::path temporary_path = path;
        temporary_path += ".tmp";
        const int fd = ::open(temporary_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
        {
            return nullptr;
        }
        // The lock makes a second writer of the same file fail instead of
        // mixing its bytes into ours. The name must still lead to the file
        // we locked: a writer that committed meanwhile has renamed it away.
        struct stat opened
        {
        };
        struct stat named
        {
        };
        const bool is_ours = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
                             S_ISREG(opened.st_mode) && ::stat(temporary_path.c_str(), &named) == 0 &&
                             opened.st_dev == named.st_dev && opened.st_ino == named.st_ino && ::ftruncate(fd, 0) == 0;
        std::FILE* handle = is_ours ? ::fdopen(fd, "wb") : nullptr;
        if (handle == nullptr)
        {
            ::close(fd);
            return nullptr;
        }
        return std::unique_ptr<atomic_file_writer>(new atomic_file_writer(path, std::move(temporary_path), handle));
    }

    atomic_file_writer::atomic_file_writer(std::filesystem::path path, std::filesystem::path temporary_path,
                                           std::FILE* handle)
        : _path(std::move(path)), _temporary_path(std::move(temporary_path)), _handle(handle)
    {
    }

    atomic_file_writer::~atomic_file_writer()
    {
        discard();
    }

    u64 atomic_file_writer::get_size()
    {
        return _size;
    }

    void atomic_file_writer::seek(seek_origin origin, u64 offset)
    {
        if (origin == seek_origin::current && offset == 0)
        {
            return;
        }
        _has_failed = true;
    }

    u64 atomic_file_writer::read_bytes(void*, u64)
    {
        VELK_ASSERT(false);
        return 0;
    }

    void atomic_file_writer::write_bytes(const void* data, u64 size)
    {
        if (_handle == nullptr || _has_failed)
        {
            _has_failed = true;
            return;
        }
        if (::fwrite(data, 1, size, _handle) != size)
        {
            _has_failed = true;
            return;
        }
        _size += size;
    }

    void atomic_file_writer::flush()
    {
        if (_handle == nullptr || ::fflush(_handle) != 0)
        {
            _has_failed = true;
        }
    }

    bool atomic_file_writer::commit()
    {
        if (_handle == nullptr)
        {
            return false;
        }
        flush();
        const bool is_written = !_has_failed && ::ferror(_handle) == 0 && ::fsync(::fileno(_handle)) == 0;
        // Renamed while the lock is still held, so that no other writer can
        // truncate the file between the sync and the rename.
        const bool is_renamed = is_written && ::rename(_temporary_path.c_str(), _path.c_str()) == 0;
        if (!is_renamed)
        {
            _has_failed = true;
            discard();
            return false;
        }
        // The bytes are on the disk under the file's name: closing cannot lose them.
        ::fclose(_handle);
        _handle = nullptr;
        sync_folder(_path.parent_path());
        return true;
    }

    void atomic_file_writer::discard()
    {
        if (_handle == nullptr)
        {
            return;
        }
        // Removed before the lock goes, so that the name never leads to a
        // half-written file that nobody holds.
        ::unlink(_temporary_path.c_str());
        ::fclose(_handle);
        _handle = nullptr;
    }
} // namespace velk
