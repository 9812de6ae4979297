#include "engine/reflection/reflected_integer_value.h"

#include <fmt/format.h>

#include <limits>
#include <optional>
#include <type_traits>

namespace velk
{
    namespace
    {
        // An optional "-" (signed types only), then at least one decimal
        // digit; the first other character ends the number.
        template <typename T> std::optional<T> parse_leading_integer(std::string_view text)
        {
            using unsigned_type = std::make_unsigned_t<T>;
            u64 position = 0;
            bool is_negative = false;
            if constexpr (std::is_signed_v<T>)
            {
                if (!text.empty() && text[0] == '-')
                {
                    is_negative = true;
                    position = 1;
                }
            }
            // A negative signed value may reach one past the largest positive one.
            const unsigned_type limit = static_cast<unsigned_type>(std::numeric_limits<T>::max()) +
                                        static_cast<unsigned_type>(is_negative ? 1 : 0);
            unsigned_type magnitude = 0;
            const u64 first_digit = position;
            for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position)
            {
                const auto digit = static_cast<unsigned_type>(text[position] - '0');
                if (magnitude > (limit - digit) / 10)
                {
                    return std::nullopt;
                }
                magnitude = static_cast<unsigned_type>(magnitude * 10 + digit);
            }
            if (position == first_digit)
            {
                return std::nullopt;
            }
            return static_cast<T>(is_negative ? static_cast<unsigned_type>(0 - magnitude) : magnitude);
        }
    } // namespace

    template <typename T> std::string reflected_integer_value<T>::to_string() const
    {
        return fmt::format("{}", this->get_value());
    }

    template <typename T> void reflected_integer_value<T>::set_from_string(std::string_view text)
    {
        if (const std::optional<T> value = parse_leading_integer<T>(text))
        {
            this->set_value(*value);
        }
    }

    template <typename T> reflected_value_item_type reflected_integer_value<T>::get_item_type() const
    {
        return reflected_value_item_type::text_entry_box;
    }

    template class reflected_integer_value<i32>;
    template class reflected_integer_value<u32>;
    template class reflected_integer_value<u64>;
} // namespace velk
