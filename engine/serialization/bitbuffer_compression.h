#pragma once

#include "engine/serialization/value_compression.h"
#include "engine/utility/assert.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace velk::detail
{
    // The number of significant bits of x (0 for 0): the width of a
    // range-compressed value.
    inline u32 significant_bit_count(u32 x)
    {
        return static_cast<u32>(std::bit_width(x));
    }

    // An array count travels as a 32-bit value with the array's compression
    // narrowed to 32 bits; the fields must fit.
    inline value_compression narrow_size_compression(const size_compression& compression)
    {
        constexpr u64 max_value = std::numeric_limits<u32>::max();
        VELK_ASSERT(compression.min_value <= max_value);
        VELK_ASSERT(compression.max_value <= max_value);
        return value_compression{compression.type, static_cast<u32>(std::min(compression.min_value, max_value)),
                                 static_cast<u32>(std::min(compression.max_value, max_value))};
    }
} // namespace velk::detail
