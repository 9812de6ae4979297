#include "engine/serialization/bitbuffer_reader.h"

#include "engine/serialization/bitbuffer_compression.h"
#include "engine/utility/assert.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

namespace velk
{
    static_assert(std::endian::native == std::endian::little, "values are unpacked into their little-endian bytes");

    namespace
    {
        constexpr std::string_view no_more_bits_message = "no more bits available to read";
    } // namespace

    bitbuffer_reader::bitbuffer_reader(std::span<const u8> data)
        : _data(data), _data_size(data.size()), _data_bit_size(static_cast<u64>(data.size()) * 8)
    {
    }

    bitbuffer_reader::~bitbuffer_reader() = default;

    bool bitbuffer_reader::read_bits(void* destination, u64 bit_count)
    {
        if (_error_count != 0)
        {
            return false;
        }
        if (bit_count > _data_bit_size - _data_bit_pos)
        {
            add_error(no_more_bits_message);
            return false;
        }
        u8* target = static_cast<u8*>(destination);
        const u32 shift = static_cast<u32>(_data_bit_pos % 8);
        if (shift == 0 && bit_count % 8 == 0)
        {
            if (bit_count > 0)
            {
                std::memcpy(target, _data.data() + _data_bit_pos / 8, bit_count / 8);
            }
            _data_bit_pos += bit_count;
            return true;
        }

        std::memset(target, 0, (bit_count + 7) / 8);
        u64 remaining = bit_count;
        while (remaining > 0)
        {
            const u8* source = _data.data() + _data_bit_pos / 8;
            u32 byte = static_cast<u32>(source[0]) >> shift;
            if (remaining > 8 - shift)
            {
                byte |= static_cast<u32>(source[1]) << (8 - shift);
            }
            if (remaining < 8)
            {
                *target = static_cast<u8>(byte & ((1u << remaining) - 1));
                _data_bit_pos += remaining;
                break;
            }
            *target++ = static_cast<u8>(byte);
            _data_bit_pos += 8;
            remaining -= 8;
        }
        return true;
    }

    bool bitbuffer_reader::read_flag()
    {
        if (_error_count != 0)
        {
            return false;
        }
        if (_data_bit_pos / 8 >= _data_size)
        {
            add_error(no_more_bits_message);
            return false;
        }
        const bool bit = ((_data[_data_bit_pos / 8] >> (_data_bit_pos % 8)) & 1) != 0;
        ++_data_bit_pos;
        return bit;
    }

    void bitbuffer_reader::read_compressed_u32(u32& value, const value_compression& compression)
    {
        if (compression.type != value_compression_type::none && compression.type != value_compression_type::range &&
            compression.type != value_compression_type::range_with_escape)
        {
            VELK_ASSERT(false);
            return;
        }
        value = decode_u32(compression);
    }

    u32 bitbuffer_reader::decode_u32(const value_compression& compression)
    {
        switch (compression.type)
        {
        case value_compression_type::none:
            return read_value<u32>();
        case value_compression_type::range: {
            const u32 span = compression.max_value - compression.min_value;
            u32 offset = 0;
            read_bits(&offset, detail::significant_bit_count(span));
            if (offset > span)
            {
                // The writer cannot produce this: the data is corrupt.
                add_error(fmt::format("value out of range. value={} min_value={} max_value={}",
                                      static_cast<u64>(compression.min_value) + offset, compression.min_value,
                                      compression.max_value));
                offset = 0;
            }
            return compression.min_value + offset;
        }
        case value_compression_type::range_with_escape: {
            u32 value = 0;
            if (read_flag())
            {
                read_bits(&value, detail::significant_bit_count(compression.max_value));
                if (value > compression.max_value)
                {
                    add_error(fmt::format("value out of range. value={} min_value={} max_value={}", value, 0,
                                          compression.max_value));
                    value = 0;
                }
            }
            else
            {
                read_bits(&value, 32);
            }
            return value;
        }
        default:
            VELK_ASSERT(false);
            return 0;
        }
    }

    bool bitbuffer_reader::has_bytes_left(u64 byte_count)
    {
        if (_error_count != 0)
        {
            return false;
        }
        if (byte_count > (_data_bit_size - _data_bit_pos) / 8)
        {
            add_error(no_more_bits_message);
            return false;
        }
        return true;
    }

    std::string bitbuffer_reader::read_sized_string()
    {
        const u16 length = read_value<u16>();
        std::string value;
        if (length > 0 && has_bytes_left(length))
        {
            value.resize(length);
            read_bits(value.data(), static_cast<u64>(length) * 8);
        }
        return value;
    }

    u64 bitbuffer_reader::read_array_count(const size_compression& compression)
    {
        return check_count(decode_u32(detail::narrow_size_compression(compression)));
    }

    u64 bitbuffer_reader::read_element_array_count()
    {
        // The element form ignores the array's compression.
        return check_count(read_value<u32>());
    }

    u64 bitbuffer_reader::check_count(u32 count)
    {
        const u64 bits_left = _data_bit_size - _data_bit_pos;
        if (count > bits_left)
        {
            add_error(fmt::format("array count exceeds the data. count={} bits_left={}", count, bits_left));
            return 0;
        }
        return count;
    }

    void bitbuffer_reader::add_error(std::string_view message)
    {
        ++_error_count;
        if (_error_count == 1)
        {
            _first_error = message;
            VELK_LOG("WARNING: bitbuffer_reader error : {}", message);
        }
    }

    u32 bitbuffer_reader::get_version() const
    {
        // The format carries no version.
        VELK_ASSERT(false);
        return 4294967295;
    }

    std::string bitbuffer_reader::get_current_path() const
    {
        return "bitstream";
    }

    u64 bitbuffer_reader::get_error_count() const
    {
        return _error_count;
    }

    void bitbuffer_reader::report_errors() {}

    void bitbuffer_reader::begin_read_size_tracking()
    {
        VELK_ASSERT(_read_size_tracking_begin_bit_pos == 0);
        _read_size_tracking_begin_bit_pos = _data_bit_pos;
    }

    std::optional<u64> bitbuffer_reader::end_read_size_tracking()
    {
        const u64 begin_bit_pos = _read_size_tracking_begin_bit_pos;
        _read_size_tracking_begin_bit_pos = 0;
        if (!VELK_CHECK(_data_bit_pos >= begin_bit_pos))
        {
            return 0;
        }
        return (_data_bit_pos - begin_bit_pos + 7) / 8;
    }

    byte_buffer bitbuffer_reader::read_bytes()
    {
        const u64 size = read_value<u64>();
        byte_buffer block;
        if (size > 0 && has_bytes_left(size))
        {
            block.data = std::make_unique<u8[]>(size);
            block.data_size = size;
            read_bits(block.data.get(), size * 8);
        }
        return block;
    }
} // namespace velk
