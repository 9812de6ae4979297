#pragma once

#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"

namespace velk
{
    // Mixes the hash of one more value into the seed: seed ^= hash +
    // 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2). The bits are fixed:
    // hashes made with it may decide orders that every peer must share.
    constexpr void hash_combine(u64& seed, u64 hash)
    {
        seed ^= hash + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
    }

    // Mixes in an id by its 64-bit FNV-1a hash; the id must have a value.
    template <named_integral_value T, typename Tag> void hash_combine(u64& seed, const named_integral<T, Tag>& id)
    {
        // value() asserts that the id has one.
        hash_combine(seed, hash_named_integral(named_integral<T, Tag>(id.value())));
    }
} // namespace velk
