#include "engine/settings/setting_version_hash.h"

#include "engine/utility/hash_combine.h"

#include <bit>
#include <cstring>

namespace velk
{
    namespace
    {
        constexpr u64 fnv1a_offset_basis = 0xcbf29ce484222325ull;
        constexpr u64 fnv1a_prime = 0x100000001b3ull;

        u64 fnv1a(const void* data, u64 size)
        {
            const auto* bytes = static_cast<const unsigned char*>(data);
            u64 hash = fnv1a_offset_basis;
            for (u64 i = 0; i < size; ++i)
            {
                hash ^= bytes[i];
                hash *= fnv1a_prime;
            }
            return hash;
        }

        // The bytes of an integer in little-endian order, whatever the machine.
        template <typename T> u64 fnv1a_of_integer(T value)
        {
            static_assert(std::endian::native == std::endian::little);
            return fnv1a(&value, sizeof(value));
        }
    } // namespace

    u64 get_setting_version_hash(bool value)
    {
        const unsigned char byte = value ? 1 : 0;
        return fnv1a(&byte, 1);
    }

    u64 get_setting_version_hash(i32 value)
    {
        return fnv1a_of_integer(value);
    }

    u64 get_setting_version_hash(u32 value)
    {
        return fnv1a_of_integer(value);
    }

    u64 get_setting_version_hash(u64 value)
    {
        return fnv1a_of_integer(value);
    }

    u64 get_setting_version_hash(f32 value)
    {
        const f32 hashed = (value < 0.0f || value > 0.0f) ? value : 0.0f;
        return fnv1a_of_integer(std::bit_cast<u32>(hashed));
    }

    u64 get_setting_version_hash(std::string_view value)
    {
        return fnv1a(value.data(), value.size());
    }

    void combine_setting_version_hash(u64& seed, u64 hash)
    {
        hash_combine(seed, hash);
    }
} // namespace velk
