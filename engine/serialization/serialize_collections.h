#pragma once

#include "engine/collections/inplace_vector.h"
#include "engine/collections/list.h"
#include "engine/serialization/serialize_vector.h"

#include <string_view>

namespace velk
{
    // A fixed-capacity vector: the steps of serialize_vector with the
    // capacity as the maximum, so never more than N elements are stored.
    template <typename T, std::size_t N>
    void serialize_inplace_vector(serializer& s, std::string_view key, inplace_vector<T, N>& values,
                                  const size_compression& compression = {})
    {
        detail::serialize_sequence(s, key, values, compression, N);
    }

    // A fixed-capacity vector present only when it is not empty. Reading
    // empties it first and reads the array when the key is present.
    template <typename T, std::size_t N>
    void serialize_optional_inplace_vector(serializer& s, std::string_view key, inplace_vector<T, N>& values)
    {
        detail::serialize_optional_sequence(s, key, values, N);
    }

    template <typename T, std::size_t N>
    void serialize(serializer& s, std::string_view key, inplace_vector<T, N>& values)
    {
        serialize_inplace_vector(s, key, values);
    }

    // The engine's linked list, with no maximum: reading appends each element
    // at the end in the order read; writing walks it from first to last.
    template <typename T> void serialize_list(serializer& s, std::string_view key, list<T>& values)
    {
        detail::serialize_sequence(s, key, values, size_compression{}, unlimited_array_size);
    }

    template <typename T> void serialize(serializer& s, std::string_view key, list<T>& values)
    {
        serialize_list(s, key, values);
    }
} // namespace velk
