#pragma once

#include "engine/serialization/enum_names.h"
#include "engine/serialization/serialize_optional.h"
#include "engine/serialization/serializer.h"

#include <optional>
#include <string>
#include <string_view>

namespace velk
{
    namespace detail
    {
        // The value whose name equals the text exactly (bytes, case-sensitive),
        // the first in value order; none for an empty text.
        template <named_enum E> std::optional<E> find_enum_by_name(std::string_view text)
        {
            if (text.empty())
            {
                return std::nullopt;
            }
            for (u64 i = 0; i < get_enum_size<E>(); ++i)
            {
                const E value = static_cast<E>(i);
                const auto& name = to_string(value);
                if (std::string_view(name) == text)
                {
                    return value;
                }
            }
            return std::nullopt;
        }

        void add_enum_parse_error(reader& r, std::string_view text, std::string_view key);
    } // namespace detail

    // An enumeration under a key as its name. Reading leaves the value
    // unchanged and returns false when the string cannot be read or names no
    // value (the latter adds "failed to parse ..." with the text and key).
    template <named_enum E> bool serialize_enum_by_name(serializer& s, std::string_view key, E& value)
    {
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            const u64 error_count = r.get_error_count();
            std::string text;
            r.read_string(key, text);
            if (r.get_error_count() != error_count)
            {
                return false;
            }
            if (const std::optional<E> found = detail::find_enum_by_name<E>(text))
            {
                value = *found;
                return true;
            }
            detail::add_enum_parse_error(r, text, key);
            return false;
        }
        const auto& name = to_string(value);
        s.get_writer().write_string(key, std::string_view(name));
        return true;
    }

    // The same as an unkeyed string element of the enclosing array.
    template <named_enum E> bool serialize_enum_element(serializer& s, E& value)
    {
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            const u64 error_count = r.get_error_count();
            std::string text;
            r.read_string_element(text);
            if (r.get_error_count() != error_count)
            {
                return false;
            }
            if (const std::optional<E> found = detail::find_enum_by_name<E>(text))
            {
                value = *found;
                return true;
            }
            r.add_element_parse_error(text);
            return false;
        }
        const auto& name = to_string(value);
        s.get_writer().write_string_element(std::string_view(name));
        return true;
    }

    // An enumeration under a key as a signed 32-bit number. A read number
    // outside 0 to count - 1 adds "enum out of range ..." and leaves the value.
    template <counted_enum E> void serialize_enum_by_value(serializer& s, std::string_view key, E& value)
    {
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            i32 number = 0;
            r.read_i32(key, number);
            if (static_cast<u32>(number) < get_enum_size<E>())
            {
                value = static_cast<E>(number);
            }
            else
            {
                r.add_enum_out_of_range_error(key, number);
            }
        }
        else
        {
            s.get_writer().write_i32(key, static_cast<i32>(value));
        }
    }

    // An optional enumeration as a presence flag, then the number when there
    // is a value.
    template <counted_enum E>
    void serialize_optional_enum_by_value(serializer& s, std::string_view key, std::optional<E>& value)
    {
        detail::serialize_optional_using(s, key, value, [](serializer& s, std::string_view key, E& present) {
            serialize_enum_by_value(s, key, present);
        });
    }

    // Enumerations with a name table travel by name wherever a value does.
    template <named_enum E> void serialize(serializer& s, std::string_view key, E& value)
    {
        serialize_enum_by_name(s, key, value);
    }

    template <named_enum E> void serialize_element(serializer& s, E& value)
    {
        serialize_enum_element(s, value);
    }
} // namespace velk
