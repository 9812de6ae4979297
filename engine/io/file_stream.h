#pragma once

#include "engine/io/stream.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace velk
{
    enum class file_mode : u32
    {
        open_read = 0,
        create_write = 1,
        append_write = 2,
        count = 3,
    };

    std::string_view file_mode_to_string(file_mode mode);

    struct file_stream_closer
    {
        void operator()(class file_stream* stream) const;
    };

    // A file opened in binary mode. While it is open other streams may read
    // the file but not write it. It must be closed (through file_stream_ptr)
    // before it is destroyed.
    class file_stream final : public stream
    {
      public:
        // The open file, or none; a failure is alerted only when asked, so
        // that probing for a file stays silent.
        static std::unique_ptr<file_stream> open(const std::filesystem::path& path, file_mode mode,
                                                 bool report_failure);

        ~file_stream() override;

        file_stream(const file_stream&) = delete;
        file_stream& operator=(const file_stream&) = delete;

        // The file size; asked only at the start of the file.
        u64 get_size() override;
        void seek(seek_origin origin, u64 offset) override;
        u64 read_bytes(void* data, u64 size) override;
        void write_bytes(const void* data, u64 size) override;
        void flush() override;
        // Write and flush without reporting a failure, for writers that must
        // not raise an alert (the log, whose alerts would be logged again, and
        // crash handlers). Each answers whether it succeeded.
        bool try_write_bytes(const void* data, u64 size);
        bool try_flush();

        bool is_writable() const { return _mode == file_mode::create_write || _mode == file_mode::append_write; }
        const std::filesystem::path& get_path() const { return _path; }

      private:
        friend struct file_stream_closer;

        file_stream(std::filesystem::path path, file_mode mode, std::FILE* handle);

        void close();

        std::filesystem::path _path;
        file_mode _mode;
        std::FILE* _handle;
    };

    // Owns an open file stream; releasing it closes the file and deletes the stream.
    using file_stream_ptr = std::unique_ptr<file_stream, file_stream_closer>;

    file_stream_ptr open_file_stream(const std::filesystem::path& path, file_mode mode, bool report_failure);
} // namespace velk
