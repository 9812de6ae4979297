#pragma once

#include "engine/serialization/serialize_object.h"
#include "engine/serialization/serialize_values.h"
#include "engine/serialization/serializer.h"

#include <memory>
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
                    // Read in place: a record holding entity pointers registers
                    // their load fix-ups by address, which must stay valid.
                    value.emplace();
                    serialize_value(s, key, *value);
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
    // a present one is read in place into a fresh value; writing writes the presence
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

    // An owned record that may be absent: the writer writes the presence flag
    // and, when there is a record, the record as an object under the key;
    // the reader drops a held record when the key is absent and otherwise
    // reads the object into a fresh record in its default state.
    template <serializable_record T>
    void serialize_unique_ptr(serializer& s, std::string_view key, std::unique_ptr<T>& record)
    {
        if (s.is_reading())
        {
            bool is_present = false;
            s.get_reader().read_presence(key, is_present);
            record.reset();
            if (!is_present)
            {
                return;
            }
            record = std::make_unique<T>();
        }
        else
        {
            s.get_writer().write_presence(key, record != nullptr);
            if (record == nullptr)
            {
                return;
            }
        }
        serialize_object(s, key, *record);
    }
} // namespace velk
