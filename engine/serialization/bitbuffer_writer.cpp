#include "engine/serialization/bitbuffer_writer.h"

#include "engine/serialization/bitbuffer_compression.h"
#include "engine/utility/assert.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace velk
{
    static_assert(std::endian::native == std::endian::little, "values are packed from their little-endian bytes");

    namespace
    {
        // Growth doubles the needed size, but by at most one mebibit at a time.
        constexpr u64 max_growth_bits = 1048576;
        constexpr u64 max_string_size = std::numeric_limits<u16>::max();
        constexpr u64 max_count = std::numeric_limits<u32>::max();

        u32 narrow_count(u64 size)
        {
            VELK_ASSERT(size <= max_count);
            return static_cast<u32>(std::min(size, max_count));
        }
    } // namespace

    bitbuffer_writer::bitbuffer_writer(std::span<u8> pre_allocated_data, std::vector<u8>* growable_data_buffer)
        : _pre_allocated_data(pre_allocated_data), _growable_data_buffer(growable_data_buffer),
          _data(pre_allocated_data.data()), _capacity_bits(static_cast<u64>(pre_allocated_data.size()) * 8)
    {
        if (growable_data_buffer != nullptr)
        {
            VELK_ASSERT(growable_data_buffer->empty());
        }
    }

    bitbuffer_writer::bitbuffer_writer(counting_tag) : _count_only(true) {}

    bitbuffer_writer bitbuffer_writer::make_counting()
    {
        return bitbuffer_writer(counting_tag{});
    }

    bitbuffer_writer::~bitbuffer_writer() = default;

    bool bitbuffer_writer::try_reserve_bits(u64 bit_count)
    {
        const u64 needed_bits = _bit_pos + bit_count;
        if (needed_bits <= _capacity_bits)
        {
            return true;
        }
        const u64 new_capacity_bits = needed_bits + std::min(needed_bits, max_growth_bits);
        if (!_count_only)
        {
            if (!VELK_CHECK(_growable_data_buffer != nullptr))
            {
                return false;
            }
            const u64 new_byte_size = (new_capacity_bits + 7) / 8;
            const bool is_pre_allocated_storage = _data == _pre_allocated_data.data();
            if (is_pre_allocated_storage)
            {
                VELK_LOG("WARNING: bitbuffer_writer allocation required. pre_allocated_size: {} , needed_size: {}",
                         _pre_allocated_data.size(), new_byte_size);
                _growable_data_buffer->resize(new_byte_size);
                const u64 written_bytes = (_bit_pos + 7) / 8;
                if (written_bytes > 0)
                {
                    std::memcpy(_growable_data_buffer->data(), _pre_allocated_data.data(), written_bytes);
                }
            }
            else
            {
                _growable_data_buffer->resize(new_byte_size);
            }
            _data = _growable_data_buffer->data();
        }
        _capacity_bits = new_capacity_bits;
        return true;
    }

    void bitbuffer_writer::write_bits(const void* source, u64 bit_count)
    {
        if (!try_reserve_bits(bit_count))
        {
            return;
        }
        const u8* source_bytes = static_cast<const u8*>(source);
        const u32 shift = static_cast<u32>(_bit_pos % 8);
        if (shift == 0 && bit_count % 8 == 0)
        {
            if (!_count_only && bit_count > 0)
            {
                std::memcpy(_data + _bit_pos / 8, source_bytes, bit_count / 8);
            }
            _bit_pos += bit_count;
            return;
        }

        // Every storage byte is first assigned and afterwards only OR-ed, so
        // the storage needs no clearing.
        u64 remaining = bit_count;
        while (remaining > 0)
        {
            u8 byte = *source_bytes++;
            if (remaining < 8)
            {
                // What lies above the value's bits would land in the next value.
                byte = static_cast<u8>(byte & ((1u << remaining) - 1));
            }
            if (!_count_only)
            {
                u8* target = _data + _bit_pos / 8;
                if (shift == 0)
                {
                    target[0] = byte;
                }
                else
                {
                    target[0] = static_cast<u8>(target[0] | (byte << shift));
                }
                if (remaining > 8 - shift)
                {
                    target[1] = static_cast<u8>(byte >> (8 - shift));
                }
            }
            if (remaining < 8)
            {
                _bit_pos += remaining;
                break;
            }
            _bit_pos += 8;
            remaining -= 8;
        }
    }

    void bitbuffer_writer::write_flag(bool value)
    {
        if (!try_reserve_bits(1))
        {
            return;
        }
        if (!_count_only)
        {
            u8& target = _data[_bit_pos / 8];
            const u32 shift = static_cast<u32>(_bit_pos % 8);
            if (shift == 0)
            {
                target = value ? 1 : 0;
            }
            else if (value)
            {
                target = static_cast<u8>(target | (1u << shift));
            }
        }
        ++_bit_pos;
    }

    void bitbuffer_writer::write_compressed_u32(u32 value, const value_compression& value_compression)
    {
        switch (value_compression.type)
        {
        case value_compression_type::none:
            write_bits(&value, 32);
            break;
        case value_compression_type::range: {
            VELK_ASSERT(value >= value_compression.min_value);
            VELK_ASSERT(value <= value_compression.max_value);
            // An out-of-range value is clamped so that it still fits its bits.
            u32 clamped = value < value_compression.min_value ? value_compression.min_value : value;
            clamped = clamped > value_compression.max_value ? value_compression.max_value : clamped;
            const u32 offset = clamped - value_compression.min_value;
            write_bits(&offset,
                       detail::significant_bit_count(value_compression.max_value - value_compression.min_value));
            break;
        }
        case value_compression_type::range_with_escape: {
            const auto& compression = value_compression;
            VELK_ASSERT(compression.min_value == 0);
            const bool is_in_range = value <= compression.max_value;
            write_flag(is_in_range);
            write_bits(&value, is_in_range ? detail::significant_bit_count(compression.max_value) : 32);
            break;
        }
        default:
            VELK_ASSERT(false);
            break;
        }
    }

    void bitbuffer_writer::write_sized_string(std::string_view value)
    {
        // The length has 16 bits; a longer text is cut rather than written
        // with a length that does not match its bytes.
        VELK_ASSERT(value.size() <= max_string_size);
        const u16 length = static_cast<u16>(std::min<u64>(value.size(), max_string_size));
        write_bits(&length, 16);
        write_bits(value.data(), static_cast<u64>(length) * 8);
    }

    void bitbuffer_writer::write_array_count(u64 size, const size_compression& compression)
    {
        write_compressed_u32(narrow_count(size), detail::narrow_size_compression(compression));
    }

    void bitbuffer_writer::write_element_array_count(u64 size)
    {
        // The element form ignores the array's compression.
        write_value(narrow_count(size));
    }

    void bitbuffer_writer::write_bytes(const void* data, u64 size)
    {
        if (!VELK_CHECK(data != nullptr || size == 0))
        {
            size = 0;
        }
        write_bits(&size, 64);
        write_bits(data, size * 8);
    }
} // namespace velk
