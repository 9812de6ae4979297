#pragma once

#include "engine/utility/assert.h"

#include <array>
#include <string_view>

namespace velk::detail
{
    template <typename Char> inline constexpr std::basic_string_view<Char> unknown_name;
    template <> inline constexpr std::string_view unknown_name<char> = "???";
    template <> inline constexpr std::u16string_view unknown_name<char16_t> = u"???";

    // The entry of a name table for a value of a counted enumeration: the
    // count value itself is a programming error and reads "???"; values beyond
    // it read as the caller's text for them.
    template <typename Char, std::size_t Count, typename E>
    std::basic_string_view<Char> get_table_name(const std::array<std::basic_string_view<Char>, Count>& table, E value,
                                                std::basic_string_view<Char> beyond_count)
    {
        static_assert(Count == static_cast<std::size_t>(E::count));
        const auto index = static_cast<std::size_t>(value);
        if (index < Count)
        {
            return table[index];
        }
        if (index == Count)
        {
            VELK_ASSERT(false);
            return unknown_name<Char>;
        }
        return beyond_count;
    }

    // Names beyond the count are empty; display names read "???".
    template <std::size_t Count, typename E>
    std::string_view get_name(const std::array<std::string_view, Count>& table, E value)
    {
        return get_table_name(table, value, std::string_view());
    }

    template <std::size_t Count, typename E>
    std::u16string_view get_display_name(const std::array<std::u16string_view, Count>& table, E value)
    {
        return get_table_name(table, value, unknown_name<char16_t>);
    }
} // namespace velk::detail
