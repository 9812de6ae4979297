#include "engine/math/int2.h"

#include <fmt/format.h>

#include <charconv>

namespace velk
{
    std::string int2_to_string(const int2& value)
    {
        return fmt::format("{}, {}", value.x, value.y);
    }

    namespace
    {
        std::string_view trim(std::string_view text, std::string_view characters)
        {
            const std::size_t first = text.find_first_not_of(characters);
            if (first == std::string_view::npos)
            {
                return {};
            }
            const std::size_t last = text.find_last_not_of(characters);
            return text.substr(first, last - first + 1);
        }

        // An optional '-' and nothing but decimal digits.
        std::optional<i32> parse_i32(std::string_view text)
        {
            i32 value = 0;
            const char* const end = text.data() + text.size();
            const std::from_chars_result result = std::from_chars(text.data(), end, value);
            if (result.ec != std::errc{} || result.ptr != end)
            {
                return std::nullopt;
            }
            return value;
        }
    } // namespace

    std::optional<int2> parse_int2(std::string_view text)
    {
        const std::string_view inner = trim(text, " []");
        const std::size_t comma = inner.find(',');
        if (comma == std::string_view::npos || inner.find(',', comma + 1) != std::string_view::npos)
        {
            return std::nullopt;
        }
        const std::optional<i32> x = parse_i32(trim(inner.substr(0, comma), " "));
        const std::optional<i32> y = parse_i32(trim(inner.substr(comma + 1), " "));
        if (!x || !y)
        {
            return std::nullopt;
        }
        return int2{*x, *y};
    }
} // namespace velk
