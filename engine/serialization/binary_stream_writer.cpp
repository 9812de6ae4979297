#include "engine/serialization/binary_stream_writer.h"

#include "engine/io/stream.h"
#include "engine/utility/assert.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace velk
{
    static_assert(std::endian::native == std::endian::little, "values are written as their little-endian bytes");

    binary_stream_writer::binary_stream_writer(stream& output, std::string name, u32 version)
        : _stream(output), _name(std::move(name))
    {
        write_value(version);
    }

    binary_stream_writer::~binary_stream_writer() = default;

    void binary_stream_writer::write_raw(const void* data, u64 size)
    {
        _stream.write_bytes(data, size);
    }

    void binary_stream_writer::write_flag(bool value)
    {
        write_value<u8>(value ? 1 : 0);
    }

    void binary_stream_writer::write_compressed_u32(u32 value, const value_compression&)
    {
        write_value(value);
    }

    void binary_stream_writer::write_array_count(u64 size, const size_compression&)
    {
        write_value(size);
    }

    void binary_stream_writer::write_element_array_count(u64 size)
    {
        write_value(size);
    }

    void binary_stream_writer::write_sized_string(std::string_view value)
    {
        // The length has 32 bits; a longer text is cut rather than written
        // with a length that does not match its bytes.
        constexpr u64 max_length = std::numeric_limits<u32>::max();
        VELK_ASSERT(value.size() <= max_length);
        const u32 length = static_cast<u32>(std::min<u64>(value.size(), max_length));
        write_value(length);
        if (length > 0)
        {
            write_raw(value.data(), length);
        }
    }

    void binary_stream_writer::write_bytes(const void* data, u64 size)
    {
        if (!VELK_CHECK(data != nullptr || size == 0))
        {
            size = 0;
        }
        write_value(size);
        if (size > 0)
        {
            write_raw(data, size);
        }
    }
} // namespace velk
