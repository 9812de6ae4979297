#pragma once

#include "engine/serialization/positional_reader.h"

#include <string>

namespace velk
{
    class stream;

    // Reads what binary_stream_writer wrote, making the same calls in the
    // same order. The first short read is an error ("Not enough bytes
    // read..."); from then on the stream is no longer read and every value
    // reads as 0 (false, empty), so the owner checks the error count.
    //
    // The reader starts at the beginning of its stream (the version comes
    // first) and takes the stream's size as the bytes it may still expect:
    // no string length, byte-block size or array count read from the data
    // makes it allocate or announce more than what is left.
    class binary_stream_reader final : public detail::positional_reader<binary_stream_reader>
    {
      public:
        // Reads the 4-byte version; a failed read leaves version 0 and one
        // error. The stream is not owned; the name (usually the file path)
        // goes into every error message. An owner that wants errors in the log
        // says so here, so that a stream too short for the version is logged
        // too rather than alerted.
        binary_stream_reader(stream& input, std::string name, bool log_errors_only = false);
        ~binary_stream_reader() override;

        binary_stream_reader(const binary_stream_reader&) = delete;
        binary_stream_reader& operator=(const binary_stream_reader&) = delete;

        // Errors go to the log instead of raising alerts.
        void set_log_errors_only(bool log_errors_only) { _log_errors_only = log_errors_only; }
        bool is_log_errors_only() const { return _log_errors_only; }

        // Reads exactly size bytes, the primitive under every value. A short
        // read is an error; after it (and after any earlier error) the
        // destination is zero-filled and false returned.
        bool read_exact(void* destination, u64 size);

        void add_error(std::string_view message) override;
        u32 get_version() const override;
        std::string get_current_path() const override;
        u64 get_error_count() const override;
        void report_errors() override;
        void begin_read_size_tracking() override;
        std::optional<u64> end_read_size_tracking() override;
        byte_buffer read_bytes() override;

      private:
        friend class detail::positional_reader<binary_stream_reader>;

        template <typename T> T read_value()
        {
            T value{};
            read_exact(&value, sizeof(T));
            return value;
        }
        bool read_flag();
        // Any compression is ignored: the value takes its 4 bytes.
        void read_compressed_u32(u32& value, const value_compression& compression);
        std::string read_sized_string();
        u64 read_count();
        u64 read_array_count(const size_compression& compression);
        u64 read_element_array_count();

        stream& _stream;
        std::string _name;
        u32 _version = 4294967295;
        bool _log_errors_only = false;
        u64 _error_count = 0;
        // The stream's bytes not read yet.
        u64 _remaining_size = 0;
    };
} // namespace velk
