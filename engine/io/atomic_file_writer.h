#pragma once

#include "engine/io/stream.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace velk
{
    // Writes a file so that it is replaced whole or not at all. The bytes go
    // to a temporary file beside it ("<name>.tmp" in the same folder), which
    // is renamed over the file only once every write, the flush and the sync
    // to the disk succeeded; a crash or a full disk in the middle leaves the
    // old file as it was. A writer that is destroyed without a successful
    // commit removes its temporary file.
    //
    // Two writers of the same file exclude each other: the second one fails
    // to open while the first holds the temporary file.
    class atomic_file_writer final : public stream
    {
      public:
        // None, silently, when the temporary file cannot be created or is
        // held by another writer.
        static std::unique_ptr<atomic_file_writer> open(const std::filesystem::path& path);

        ~atomic_file_writer() override;

        atomic_file_writer(const atomic_file_writer&) = delete;
        atomic_file_writer& operator=(const atomic_file_writer&) = delete;

        // Bytes written so far.
        u64 get_size() override;
        // Only forward moves are meaningful for a file written in one pass;
        // other seeks fail the writer.
        void seek(seek_origin origin, u64 offset) override;
        // Not readable: asserts and reads nothing.
        u64 read_bytes(void* data, u64 size) override;
        void write_bytes(const void* data, u64 size) override;
        void flush() override;

        // Finishes the file: true when it now holds exactly the bytes
        // written. On false the old file is untouched and the temporary file
        // is gone. Called once; nothing may be written afterwards.
        bool commit();

        // True after any failed write, flush or seek.
        bool has_failed() const { return _has_failed; }

        const std::filesystem::path& get_path() const { return _path; }
        const std::filesystem::path& get_temporary_path() const { return _temporary_path; }

      private:
        atomic_file_writer(std::filesystem::path path, std::filesystem::path temporary_path, std::FILE* handle);

        void discard();

        std::filesystem::path _path;
        std::filesystem::path _temporary_path;
        std::FILE* _handle = nullptr;
        u64 _size = 0;
        bool _has_failed = false;
    };
} // namespace velk
