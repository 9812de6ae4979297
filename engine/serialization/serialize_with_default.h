#pragma once

#include "engine/serialization/serialize_values.h"
#include "engine/serialization/serializer.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace velk
{
    namespace detail
    {
        // Floats differ only when the ordered comparison says so, so a NaN
        // counts as equal to the default; everything else compares with ==
        // (strings by length and bytes, records field by field).
        template <typename T> bool differs_from_default(const T& value, const T& default_value)
        {
            if constexpr (std::is_floating_point_v<T>)
            {
                return value < default_value || value > default_value;
            }
            else
            {
                return !(value == default_value);
            }
        }

        // The presence decision around any keyed form of the value.
        template <typename T, typename SerializeValue>
        void serialize_with_default_using(serializer& s, std::string_view key, T& value, const T& default_value,
                                          SerializeValue&& serialize_value)
        {
            if (s.is_reading())
            {
                bool is_present = false;
                s.get_reader().read_presence(key, is_present);
                if (is_present)
                {
                    serialize_value(s, key, value);
                }
                else
                {
                    value = default_value;
                }
            }
            else
            {
                const bool is_different = differs_from_default(value, default_value);
                s.get_writer().write_presence(key, is_different);
                if (is_different)
                {
                    serialize_value(s, key, value);
                }
            }
        }
    } // namespace detail

    // A value that is left out when it equals the default: reading an absent
    // key gives the default, a present one is read; writing writes the
    // presence flag and the value only when it differs from the default (in
    // JSON the key is then simply missing).
    template <typename T>
    void serialize_with_default(serializer& s, std::string_view key, T& value,
                                const std::type_identity_t<T>& default_value)
    {
        detail::serialize_with_default_using(
            s, key, value, default_value,
            [](serializer& s, std::string_view key, T& value) { serialize(s, key, value); });
    }

    inline void serialize_i32_with_default(serializer& s, std::string_view key, i32& value, i32 default_value)
    {
        serialize_with_default(s, key, value, default_value);
    }

    inline void serialize_bool_with_default(serializer& s, std::string_view key, bool& value, bool default_value)
    {
        serialize_with_default(s, key, value, default_value);
    }

    inline void serialize_float_with_default(serializer& s, std::string_view key, f32& value, f32 default_value)
    {
        serialize_with_default(s, key, value, default_value);
    }

    inline void serialize_string_with_default(serializer& s, std::string_view key, std::string& value,
                                              const std::string& default_value)
    {
        serialize_with_default(s, key, value, default_value);
    }

    // A 64-bit size through the size operations.
    inline void serialize_size_with_default(serializer& s, std::string_view key, u64& size, u64 default_size)
    {
        detail::serialize_with_default_using(s, key, size, default_size, &serialize_size);
    }
} // namespace velk
