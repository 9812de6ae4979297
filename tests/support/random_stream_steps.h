#pragma once

#include "engine/random/random_stream.h"

namespace velk::testing
{
    // A stream whose next two steps return x: the result is s0 + s3, and
    // (x, 0, 0, 0) steps to (x, x, x, 0).
    inline random_stream stream_returning(u64 x)
    {
        random_stream stream;
        stream.s0 = x;
        return stream;
    }

    // Step results and the unit float they give: the top 52 bits as the
    // mantissa of [1, 2), minus 1, rounded to a float.
    inline constexpr u64 unit_zero = 0;                     // ud = 0, uf = 0
    inline constexpr u64 unit_half = 0x8000000000000000ull; // ud = uf = 0.5
    // Mantissa 2^52 - 2^27: ud = 1 - 2^-25, halfway between 1 - 2^-24 and 1,
    // rounds (to even) to uf = 1.
    inline constexpr u64 unit_one = 0xFFFFFF8000000000ull;
    // One below: ud = 1 - 2^-25 - 2^-52, uf = 1 - 2^-24 = 0.99999994.
    inline constexpr u64 unit_below_one = 0xFFFFFF7FFFFFFFFFull;
} // namespace velk::testing
