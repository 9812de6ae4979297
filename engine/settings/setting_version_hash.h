#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>
#include <type_traits>

namespace velk
{
    // The version hash of a setting's default value: 64-bit FNV-1a over the
    // value's bytes in memory order (little-endian). A stored value whose
    // setting's hash changed was saved under another default.
    u64 get_setting_version_hash(bool value);
    u64 get_setting_version_hash(i32 value);
    u64 get_setting_version_hash(u32 value);
    u64 get_setting_version_hash(u64 value);
    // +0.0, -0.0 and NaN (neither less nor greater than 0) all hash as +0.0.
    u64 get_setting_version_hash(f32 value);
    // The characters; an empty text hashes to the offset basis.
    u64 get_setting_version_hash(std::string_view value);

    template <typename E>
    requires std::is_enum_v<E> &&(sizeof(E) == sizeof(u32)) u64 get_setting_version_hash(E value)
    {
        return get_setting_version_hash(static_cast<u32>(value));
    }

    // Folds a component's hash into a seed, for values of several components.
    void combine_setting_version_hash(u64& seed, u64 hash);
} // namespace velk
