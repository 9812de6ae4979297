#include "engine/serialization/serialize_values.h"

#include "engine/serialization/serializer.h"
#include "engine/utility/assert.h"

#include <limits>

namespace velk
{
    namespace
    {
        // One keyed value through the reader's or the writer's operation.
        template <typename T, typename Read, typename Write>
        void transfer(serializer& s, std::string_view key, T& value, Read read, Write write)
        {
            if (s.is_reading())
            {
                (s.get_reader().*read)(key, value);
            }
            else
            {
                (s.get_writer().*write)(key, value);
            }
        }

        // One element through the reader's or the writer's operation.
        template <typename T, typename Read, typename Write>
        void transfer_element(serializer& s, T& value, Read read, Write write)
        {
            if (s.is_reading())
            {
                (s.get_reader().*read)(value);
            }
            else
            {
                (s.get_writer().*write)(value);
            }
        }
    } // namespace

    void serialize(serializer& s, std::string_view key, f32& value)
    {
        transfer(s, key, value, &reader::read_float, &writer::write_float);
    }

    void serialize(serializer& s, std::string_view key, f64& value)
    {
        transfer(s, key, value, &reader::read_double, &writer::write_double);
    }

    void serialize(serializer& s, std::string_view key, i32& value)
    {
        transfer(s, key, value, &reader::read_i32, &writer::write_i32);
    }

    void serialize(serializer& s, std::string_view key, u8& value)
    {
        transfer(s, key, value, &reader::read_u8, &writer::write_u8);
    }

    void serialize(serializer& s, std::string_view key, u16& value)
    {
        transfer(s, key, value, &reader::read_u16, &writer::write_u16);
    }

    void serialize(serializer& s, std::string_view key, u32& value)
    {
        serialize(s, key, value, value_compression{});
    }

    void serialize(serializer& s, std::string_view key, u32& value, const value_compression& compression)
    {
        if (s.is_reading())
        {
            s.get_reader().read_u32(key, value, compression);
        }
        else
        {
            s.get_writer().write_u32(key, value, compression);
        }
    }

    void serialize(serializer& s, std::string_view key, i64& value)
    {
        transfer(s, key, value, &reader::read_i64, &writer::write_i64);
    }

    void serialize(serializer& s, std::string_view key, u64& value)
    {
        transfer(s, key, value, &reader::read_u64, &writer::write_u64);
    }

    void serialize(serializer& s, std::string_view key, bool& value)
    {
        transfer(s, key, value, &reader::read_bool, &writer::write_bool);
    }

    void serialize(serializer& s, std::string_view key, std::string& value)
    {
        transfer(s, key, value, &reader::read_string, &writer::write_string);
    }

    void serialize(serializer& s, std::string_view key, std::u16string& value)
    {
        transfer(s, key, value, &reader::read_wstring, &writer::write_wstring);
    }

    void serialize_size(serializer& s, std::string_view key, u64& size)
    {
        transfer(s, key, size, &reader::read_size, &writer::write_size);
    }

    void serialize_size_as_u32(serializer& s, std::string_view key, u64& size)
    {
        constexpr u64 max_size = std::numeric_limits<u32>::max();
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            const u64 error_count = r.get_error_count();
            u32 value = 0;
            r.read_u32(key, value, value_compression{});
            if (r.get_error_count() == error_count)
            {
                size = value;
            }
        }
        else
        {
            VELK_ASSERT(size <= max_size);
            s.get_writer().write_u32(key, static_cast<u32>(size <= max_size ? size : max_size), value_compression{});
        }
    }

    void serialize_element(serializer& s, u8& value)
    {
        transfer_element(s, value, &reader::read_u8_element, &writer::write_u8_element);
    }

    void serialize_element(serializer& s, u16& value)
    {
        transfer_element(s, value, &reader::read_u16_element, &writer::write_u16_element);
    }

    void serialize_element(serializer& s, u32& value)
    {
        transfer_element(s, value, &reader::read_u32_element, &writer::write_u32_element);
    }

    void serialize_element(serializer& s, u64& value)
    {
        transfer_element(s, value, &reader::read_u64_element, &writer::write_u64_element);
    }

    void serialize_element(serializer& s, i32& value)
    {
        transfer_element(s, value, &reader::read_i32_element, &writer::write_i32_element);
    }

    void serialize_element(serializer& s, i64& value)
    {
        transfer_element(s, value, &reader::read_i64_element, &writer::write_i64_element);
    }

    void serialize_element(serializer& s, f32& value)
    {
        transfer_element(s, value, &reader::read_float_element, &writer::write_float_element);
    }

    void serialize_element(serializer& s, f64& value)
    {
        transfer_element(s, value, &reader::read_double_element, &writer::write_double_element);
    }

    void serialize_element(serializer& s, bool& value)
    {
        transfer_element(s, value, &reader::read_bool_element, &writer::write_bool_element);
    }

    void serialize_element(serializer& s, std::string& value)
    {
        transfer_element(s, value, &reader::read_string_element, &writer::write_string_element);
    }
} // namespace velk
