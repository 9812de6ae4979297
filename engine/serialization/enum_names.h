#pragma once

#include "engine/utility/integer_types.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velk
{
    // An enumeration whose values run from 0 up to a last value named count.
    template <typename E>
    concept counted_enum = std::is_enum_v<E> && requires
    {
        E::count;
    };

    // An enumeration with a name table: its name function is declared beside
    // it and found by argument-dependent lookup,
    //     std::string_view to_string(my_enum value);
    // giving the name of each value from 0 to count - 1 (and, by the engine's
    // rule, "???" after an assertion for count itself). Files hold such
    // enumerations by these names.
    template <typename E>
    concept named_enum = counted_enum<E> && requires(E value)
    {
        {
            to_string(value)
            } -> std::convertible_to<std::string_view>;
    };

    // The number of values of an enumeration: its count value.
    template <counted_enum E> constexpr u64 get_enum_size()
    {
        return static_cast<u64>(E::count);
    }

    // The names of every value in value order (the count's "???" not
    // included), for the "enum" lists of schemas.
    template <named_enum E> std::vector<std::string> get_enum_names()
    {
        std::vector<std::string> names;
        names.reserve(get_enum_size<E>());
        for (u64 i = 0; i < get_enum_size<E>(); ++i)
        {
            names.emplace_back(to_string(static_cast<E>(i)));
        }
        return names;
    }
} // namespace velk
