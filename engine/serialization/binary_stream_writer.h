#pragma once

#include "engine/serialization/positional_writer.h"

#include <string>

namespace velk
{
    class stream;

    // Writes values as whole little-endian bytes to a stream, the format of
    // binary definition twins and binary saved-game data. Keys, objects and
    // fixed-size array counts leave no trace; other array counts, sizes and
    // byte-block sizes take 8 bytes, string lengths 4. The stream starts with
    // a 4-byte version.
    class binary_stream_writer final : public detail::positional_writer<binary_stream_writer>
    {
      public:
        // Writes the version (0 when the owner has none) as the first 4 bytes.
        // The stream is not owned.
        binary_stream_writer(stream& output, std::string name, u32 version);
        ~binary_stream_writer() override;

        binary_stream_writer(const binary_stream_writer&) = delete;
        binary_stream_writer& operator=(const binary_stream_writer&) = delete;

        const std::string& get_name() const { return _name; }

        void write_bytes(const void* data, u64 size) override;

      private:
        friend class detail::positional_writer<binary_stream_writer>;

        template <typename T> void write_value(T value) { write_raw(&value, sizeof(T)); }
        void write_raw(const void* data, u64 size);
        void write_flag(bool value);
        // Any compression is ignored: the value takes its 4 bytes.
        void write_compressed_u32(u32 value, const value_compression& compression);
        void write_sized_string(std::string_view value);
        void write_array_count(u64 size, const size_compression& compression);
        void write_element_array_count(u64 size);

        stream& _stream;
        std::string _name;
    };
} // namespace velk
