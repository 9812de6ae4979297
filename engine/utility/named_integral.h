#pragma once

#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

#include <fmt/format.h>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <string_view>
#include <type_traits>

namespace velk
{
    template <typename T>
    concept named_integral_value = std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool>;

    // A typed integer id or index. The tag makes ids of the same width distinct
    // types that do not convert into each other; `named_integral<u32>` is the
    // untagged kind. The largest value of T is reserved as "no value", so a
    // default-constructed id has none and the id costs no more than its integer.
    template <named_integral_value T, typename Tag = void> class named_integral
    {
      public:
        using value_type = T;
        using tag_type = Tag;

        static constexpr T invalid_value = std::numeric_limits<T>::max();

        // What `index()` yields for an id that cannot index anything; every
        // checked container refuses it as out of range.
        static constexpr std::size_t invalid_index = std::numeric_limits<std::size_t>::max();

        constexpr named_integral() = default;

        // An id is never built from the sentinel: an id without a value comes
        // from default construction.
        constexpr explicit named_integral(T value) : _value(value) { VELK_ASSERT(value != invalid_value); }

        constexpr bool has_value() const { return _value != invalid_value; }

        constexpr T value() const
        {
            VELK_ASSERT(has_value());
            return _value;
        }

        // The value as a plain integer of another width.
        template <named_integral_value U> constexpr U value_as() const
        {
            VELK_ASSERT(has_value());
            return static_cast<U>(_value);
        }

        // The stored integer as it is, the sentinel included, for checksums,
        // hashing, text and serialization.
        constexpr T raw_value() const { return _value; }

        // The value as an array index. An id without a value (or a negative one)
        // yields `invalid_index`, so that a checked container refuses the access
        // instead of reading far outside its storage.
        constexpr std::size_t index() const
        {
            if (!VELK_CHECK(has_value()))
            {
                return invalid_index;
            }
            if constexpr (std::is_signed_v<T>)
            {
                if (!VELK_CHECK(_value >= 0))
                {
                    return invalid_index;
                }
            }
            return static_cast<std::size_t>(_value);
        }

        // Equality compares the raw fields: an id without a value equals only
        // another id without a value.
        friend constexpr bool operator==(const named_integral&, const named_integral&) = default;
        constexpr bool operator==(T rhs) const { return _value == rhs; }

        // Ordering (`<`, `<=`, `>`, `>=`) needs values on both sides.
        constexpr std::strong_ordering operator<=>(const named_integral& rhs) const
        {
            VELK_ASSERT(has_value());
            VELK_ASSERT(rhs.has_value());
            return _value <=> rhs._value;
        }

        constexpr std::strong_ordering operator<=>(T rhs) const
        {
            VELK_ASSERT(has_value());
            return _value <=> rhs;
        }

        // Stepping onto the sentinel is a failure.
        constexpr named_integral& operator++()
        {
            VELK_ASSERT(has_value());
            _value = add_wrapping(_value, T{1});
            VELK_ASSERT(has_value());
            return *this;
        }

        // For identifiers that cycle, such as sequence counters: the step after
        // the last valid value is 0.
        constexpr named_integral& wrapping_increment()
        {
            VELK_ASSERT(has_value());
            _value = add_wrapping(_value, T{1});
            if (_value == invalid_value)
            {
                _value = 0;
            }
            return *this;
        }

        constexpr named_integral operator+(T rhs) const
        {
            VELK_ASSERT(has_value());
            return named_integral(add_wrapping(_value, rhs));
        }

        constexpr T operator%(T rhs) const
        {
            VELK_ASSERT(has_value());
            return static_cast<T>(_value % rhs);
        }

      private:
        // Steps in unsigned arithmetic so that a step past the largest value
        // (after a failed check was answered "continue") wraps instead of
        // overflowing a signed integer.
        static constexpr T add_wrapping(T lhs, T rhs)
        {
            using unsigned_type = std::make_unsigned_t<T>;
            return static_cast<T>(
                static_cast<unsigned_type>(static_cast<unsigned_type>(lhs) + static_cast<unsigned_type>(rhs)));
        }

        T _value = invalid_value;
    };

    static_assert(sizeof(named_integral<u8>) == 1 && sizeof(named_integral<u64>) == 8);
    static_assert(std::is_trivially_copyable_v<named_integral<u32>>);

    // 64-bit FNV-1a over the bytes of the stored integer in memory order.
    template <named_integral_value T, typename Tag> u64 hash_named_integral(const named_integral<T, Tag>& id)
    {
        const T value = id.raw_value();
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        u64 hash = 0xcbf29ce484222325ull;
        for (const unsigned char byte : bytes)
        {
            hash ^= byte;
            hash *= 0x100000001b3ull;
        }
        return hash;
    }
} // namespace velk

template <velk::named_integral_value T, typename Tag> struct std::hash<velk::named_integral<T, Tag>>
{
    std::size_t operator()(const velk::named_integral<T, Tag>& id) const noexcept
    {
        return static_cast<std::size_t>(velk::hash_named_integral(id));
    }
};

// Prints the value as a decimal number (or with the integer's format
// specification), and "none" for an id without a value.
template <velk::named_integral_value T, typename Tag>
struct fmt::formatter<velk::named_integral<T, Tag>> : fmt::formatter<T>
{
    template <typename FormatContext>
    auto format(const velk::named_integral<T, Tag>& id, FormatContext& ctx) const -> decltype(ctx.out())
    {
        if (!id.has_value())
        {
            // Written by hand: a format_to here would compile fmt's whole formatting
            // engine into every file that prints an id.
            auto out = ctx.out();
            for (const char c : std::string_view("none"))
            {
                *out++ = c;
            }
            return out;
        }
        return fmt::formatter<T>::format(id.raw_value(), ctx);
    }
};
