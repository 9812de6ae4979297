#pragma once

#include "engine/serialization/serialize_values.h"
#include "engine/serialization/serializer.h"
#include "engine/utility/named_integral.h"

#include <string_view>

namespace velk
{
    // A typed id or index under a key, as its integer. Writing requires a
    // value; reading keeps the previous value when the data holds the "no
    // value" pattern. Ids are normally written with serialize_with_default and
    // a default without a value, so that an id without one leaves its key out.
    template <named_integral_value T, typename Tag>
    void serialize(serializer& s, std::string_view key, named_integral<T, Tag>& id)
    {
        T raw = id.raw_value();
        if (s.is_reading())
        {
            serialize(s, key, raw);
            if (raw != named_integral<T, Tag>::invalid_value)
            {
                id = named_integral<T, Tag>(raw);
            }
        }
        else
        {
            const auto has_value = [&id] { return id.has_value(); };
            VELK_ASSERT(has_value());
            serialize(s, key, raw);
        }
    }

    // The same as an unkeyed element of the enclosing array.
    template <named_integral_value T, typename Tag> void serialize_element(serializer& s, named_integral<T, Tag>& id)
    {
        T raw = id.raw_value();
        if (s.is_reading())
        {
            serialize_element(s, raw);
            if (raw != named_integral<T, Tag>::invalid_value)
            {
                id = named_integral<T, Tag>(raw);
            }
        }
        else
        {
            const auto has_value = [&id] { return id.has_value(); };
            VELK_ASSERT(has_value());
            serialize_element(s, raw);
        }
    }

    // An id written as its integer even when it has no value, for data that
    // may carry ids without one (commands and records read from other
    // machines and handed on): reading keeps the previous value on the "no
    // value" pattern, as above, so what was read is written back unchanged
    // and never trips the writing assertion.
    template <named_integral_value T, typename Tag>
    void serialize_raw_id(serializer& s, std::string_view key, named_integral<T, Tag>& id)
    {
        if (s.is_reading())
        {
            serialize(s, key, id);
        }
        else
        {
            T raw = id.raw_value();
            serialize(s, key, raw);
        }
    }

    template <named_integral_value T, typename Tag>
    void serialize_raw_id_element(serializer& s, named_integral<T, Tag>& id)
    {
        if (s.is_reading())
        {
            serialize_element(s, id);
        }
        else
        {
            T raw = id.raw_value();
            serialize_element(s, raw);
        }
    }
} // namespace velk
