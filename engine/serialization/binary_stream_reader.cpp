#include "engine/serialization/binary_stream_reader.h"

#include "engine/io/stream.h"
#include "engine/utility/assert.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace velk
{
    static_assert(std::endian::native == std::endian::little, "values are read as their little-endian bytes");

    binary_stream_reader::binary_stream_reader(stream& input, std::string name, bool log_errors_only)
        : _stream(input), _name(std::move(name)), _log_errors_only(log_errors_only), _remaining_size(input.get_size())
    {
        read_exact(&_version, sizeof(_version));
    }

    binary_stream_reader::~binary_stream_reader() = default;

    bool binary_stream_reader::read_exact(void* destination, u64 size)
    {
        if (_error_count == 0)
        {
            const u64 delivered = size > 0 ? _stream.read_bytes(destination, size) : 0;
            _remaining_size -= std::min(delivered, _remaining_size);
            if (delivered == size)
            {
                return true;
            }
            add_error(fmt::format("Not enough bytes read. expected={} actual={}", size, delivered));
        }
        if (size > 0)
        {
            std::memset(destination, 0, size);
        }
        return false;
    }

    bool binary_stream_reader::read_flag()
    {
        return read_value<u8>() != 0;
    }

    void binary_stream_reader::read_compressed_u32(u32& value, const value_compression&)
    {
        value = read_value<u32>();
    }

    std::string binary_stream_reader::read_sized_string()
    {
        const u32 length = read_value<u32>();
        // Room only for the bytes the stream still holds and the one where it
        // ends: a longer length is corrupt, and that byte reports it.
        const u64 readable_length = std::min<u64>(length, _remaining_size + 1);
        std::string value(readable_length, '?');
        const u64 error_count = _error_count;
        for (u64 i = 0; i < readable_length && _error_count == error_count; ++i)
        {
            read_exact(&value[i], 1);
        }
        return value;
    }

    u64 binary_stream_reader::read_count()
    {
        const u64 count = read_value<u64>();
        // Every element takes at least a byte, so a count beyond the bytes
        // left is corrupt; it is refused rather than handed on, so that no
        // caller loops or reserves for it.
        if (count > std::numeric_limits<u32>::max() || count > _remaining_size)
        {
            add_error(fmt::format("Read collection size that is too large : {}", count));
            return 0;
        }
        return count;
    }

    u64 binary_stream_reader::read_array_count(const size_compression&)
    {
        return read_count();
    }

    u64 binary_stream_reader::read_element_array_count()
    {
        return read_count();
    }

    void binary_stream_reader::add_error(std::string_view message)
    {
        const std::string text = fmt::format("Error reading [{}] : {}", _name, message);
        if (_log_errors_only)
        {
            VELK_LOG("{}", text);
        }
        else
        {
            VELK_ALERT("{}", text);
        }
        ++_error_count;
    }

    u32 binary_stream_reader::get_version() const
    {
        return _version;
    }

    std::string binary_stream_reader::get_current_path() const
    {
        return _name;
    }

    u64 binary_stream_reader::get_error_count() const
    {
        return _error_count;
    }

    void binary_stream_reader::report_errors() {}

    void binary_stream_reader::begin_read_size_tracking() {}

    std::optional<u64> binary_stream_reader::end_read_size_tracking()
    {
        return std::nullopt;
    }

    byte_buffer binary_stream_reader::read_bytes()
    {
        const u64 size = read_value<u64>();
        byte_buffer block;
        if (size == 0)
        {
            return block;
        }
        if (size > _remaining_size)
        {
            // Not allocated: the stream cannot hold it.
            add_error(fmt::format("Not enough bytes read. expected={} actual={}", size, _remaining_size));
            return block;
        }
        block.data = std::make_unique<u8[]>(size);
        block.data_size = size;
        read_exact(block.data.get(), size);
        return block;
    }
} // namespace velk
