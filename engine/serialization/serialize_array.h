#pragma once

#include "engine/serialization/serializer.h"

#include <array>
#include <string_view>
#include <utility>

namespace velk
{
    // Opens an array of exactly count elements under a key (no format stores
    // the count; the JSON reader checks it). The caller then serializes
    // exactly count elements and calls end_array.
    void begin_fixed_size_array(serializer& s, std::string_view key, u64 count, bool single_line = false);

    // The same for an array that is itself an element of the enclosing array;
    // closed by end_array_element.
    void begin_fixed_size_array_element(serializer& s, u64 count, bool single_line = false);

    void end_array(serializer& s);
    void end_array_element(serializer& s);

    // A fixed-size array of values under a key.
    template <typename T, std::size_t N>
    void serialize(serializer& s, std::string_view key, std::array<T, N>& values, bool single_line = false)
    {
        begin_fixed_size_array(s, key, N, single_line);
        for (T& value : values)
        {
            serialize_element(s, value);
        }
        end_array(s);
    }

    template <typename T, std::size_t N>
    void serialize_element(serializer& s, std::array<T, N>& values, bool single_line = false)
    {
        begin_fixed_size_array_element(s, N, single_line);
        for (T& value : values)
        {
            serialize_element(s, value);
        }
        end_array_element(s);
    }

    // A pair (a grid coordinate, a map key) is a fixed array of two elements
    // written on one line.
    template <typename A, typename B> void serialize(serializer& s, std::string_view key, std::pair<A, B>& pair)
    {
        begin_fixed_size_array(s, key, 2, true);
        serialize_element(s, pair.first);
        serialize_element(s, pair.second);
        end_array(s);
    }

    template <typename A, typename B> void serialize_element(serializer& s, std::pair<A, B>& pair)
    {
        begin_fixed_size_array_element(s, 2, true);
        serialize_element(s, pair.first);
        serialize_element(s, pair.second);
        end_array_element(s);
    }
} // namespace velk
