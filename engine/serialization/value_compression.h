#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // How a 32-bit unsigned value (or a count) is packed. Only the bit buffer
    // uses it; the JSON and binary formats ignore it.
    enum class value_compression_type : u32
    {
        none = 0,
        // The value minus min_value in as many bits as max_value - min_value needs.
        range = 1,
        // One flag bit; when set the value (at most max_value) in as many bits
        // as max_value needs, else in 32 bits. min_value must be 0.
        range_with_escape = 2,
    };

    // A zero-filled compression means none.
    template <typename T> struct basic_value_compression
    {
        value_compression_type type = value_compression_type::none;
        T min_value = 0;
        T max_value = 0;

        friend bool operator==(const basic_value_compression&, const basic_value_compression&) = default;
    };

    using value_compression = basic_value_compression<u32>;

    // The compression of an array's element count: the same fields widened to
    // 64 bits.
    using size_compression = basic_value_compression<u64>;
} // namespace velk
