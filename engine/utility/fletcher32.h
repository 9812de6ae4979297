#pragma once

#include "engine/utility/integer_types.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace velk
{
    // The Fletcher-32 checksum of 16-bit words: both sums start at 0xffff and
    // are folded to 16 bits after every block of 360 words. Every
    // synchronisation checksum of the game is built from it. No words give
    // 0xffffffff.
    u32 fletcher32(const u16* words, std::size_t word_count);

    // fletcher32 of a plain value's bytes as they lie in memory, taken as
    // 16-bit words: a 32-bit value is 2 words, a 64-bit value 4, a float3 6.
    template <typename T> u32 fletcher32_of(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>, "only plain values are checksummed by their bytes");
        static_assert(sizeof(T) % sizeof(u16) == 0, "a value is checksummed as whole 16-bit words");
        u16 words[sizeof(T) / sizeof(u16)];
        std::memcpy(words, &value, sizeof(T));
        return fletcher32(words, sizeof(T) / sizeof(u16));
    }

    // The checksum of a pair of 32-bit values (a range's minimum and
    // maximum): fletcher32 of the second plus fletcher32 of the first.
    template <typename T> u32 fletcher32_pair(const T& first, const T& second)
    {
        static_assert(sizeof(T) == sizeof(u32), "the pair holds 32-bit values");
        return fletcher32_of(second) + fletcher32_of(first);
    }
} // namespace velk
