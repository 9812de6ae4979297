#pragma once

#include "engine/serialization/serialize_values.h"
#include "engine/serialization/serializer.h"

#include <optional>
#include <string_view>

namespace velk
{
    namespace detail
    {
        template <typename T, typename SerializeValue>
        void serialize_optional_using(serializer& s, std::string_view key, std::optional<T>& value,
                                      SerializeValue&& serialize_value)
        {
            if (s.is_reading())
            {
                bool is_present = false;
                s.get_reader().read_presence(key, is_present);
                if (is_present)
                {
                    T fresh{};
                    serialize_value(s, key, fresh);
                    value = std::move(fresh);
                }
                else
                {
                    value.reset();
                }
            }
            else
            {
                s.get_writer().write_presence(key, value.has_value());
                if (value.has_value())
                {
                    serialize_value(s, key, *value);
                }
            }
        }
    } // namespace detail

    // A value that may be absent: reading an absent key empties the optional,
    // a present one is read into a fresh value; writing writes the presence
    // flag and the value when there is one.
    template <typename T> void serialize_optional(serializer& s, std::string_view key, std::optional<T>& value)
    {
        detail::serialize_optional_using(
            s, key, value, [](serializer& s, std::string_view key, T& value) { serialize(s, key, value); });
    }

    inline void serialize_optional_float(serializer& s, std::string_view key, std::optional<f32>& value)
    {
        serialize_optional(s, key, value);
    }

    inline void serialize_optional_double(serializer& s, std::string_view key, std::optional<f64>& value)
    {
        serialize_optional(s, key, value);
    }

    inline void serialize_optional_i32(serializer& s, std::string_view key, std::optional<i32>& value)
    {
        serialize_optional(s, key, value);
    }

    inline void serialize_optional_bool(serializer& s, std::string_view key, std::optional<bool>& value)
    {
        serialize_optional(s, key, value);
    }

    // A 64-bit size through the size operations.
    inline void serialize_optional_size(serializer& s, std::string_view key, std::optional<u64>& size)
    {
        detail::serialize_optional_using(s, key, size, &serialize_size);
    }
} // namespace velk
