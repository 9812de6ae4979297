#include "engine/serialization/readers/json_number_text_reading.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace velk
{
    namespace json_number_text_reading_detail
    {
        bool is_digit(char c)
        {
            return c >= '0' && c <= '9';
        }

        // Longer integer parts could make the parser refuse the number.
        constexpr std::size_t max_kept_integer_digits = 300;

        // Where the JSON number that starts at the position ends, by the
        // grammar -? (0 | [1-9][0-9]*) (.[0-9]+)? ([eE][+-]?[0-9]+)?; the
        // position itself when no number starts there.
        struct number_match
        {
            std::size_t end = 0;
            std::size_t integer_digits = 0;
            bool has_exponent = false;
        };

        number_match match_number(std::string_view text, std::size_t at)
        {
            number_match match{at, 0, false};
            std::size_t i = at;
            const std::size_t size = text.size();
            if (i < size && text[i] == '-')
            {
                ++i;
            }
            const std::size_t integer_begin = i;
            if (i < size && text[i] == '0')
            {
                ++i;
            }
            else if (i < size && is_digit(text[i]))
            {
                while (i < size && is_digit(text[i]))
                {
                    ++i;
                }
            }
            else
            {
                return match;
            }
            match.integer_digits = i - integer_begin;
            if (i + 1 < size && text[i] == '.' && is_digit(text[i + 1]))
            {
                i += 2;
                while (i < size && is_digit(text[i]))
                {
                    ++i;
                }
            }
            if (i < size && (text[i] == 'e' || text[i] == 'E'))
            {
                std::size_t j = i + 1;
                if (j < size && (text[j] == '+' || text[j] == '-'))
                {
                    ++j;
                }
                if (j < size && is_digit(text[j]))
                {
                    i = j;
                    while (i < size && is_digit(text[i]))
                    {
                        ++i;
                    }
                    match.has_exponent = true;
                }
            }
            match.end = i;
            return match;
        }

        // For a text whose value is not zero: whether the value is at least
        // 1, from the place of its first non-zero digit and its exponent. A
        // text that does not fit a double lies beyond the range when true and
        // below it when false.
        bool is_at_least_one(std::string_view text)
        {
            std::size_t i = text[0] == '-' ? 1 : 0;
            i64 position = 0;
            i64 first_non_zero = -1;
            const auto scan_digits = [&] {
                for (; i < text.size() && is_digit(text[i]); ++i, ++position)
                {
                    if (first_non_zero < 0 && text[i] != '0')
                    {
                        first_non_zero = position;
                    }
                }
            };
            scan_digits();
            const i64 integer_digits = position;
            if (i < text.size() && text[i] == '.')
            {
                ++i;
                scan_digits();
            }
            if (first_non_zero < 0)
            {
                return false;
            }
            // The power of ten of the first non-zero digit.
            i64 order = integer_digits - 1 - first_non_zero;
            if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
            {
                ++i;
                const bool is_negative = i < text.size() && text[i] == '-';
                if (i < text.size() && (text[i] == '+' || text[i] == '-'))
                {
                    ++i;
                }
                // Saturated far beyond any double exponent and any text length.
                constexpr i64 limit = i64{1} << 50;
                i64 exponent = 0;
                for (; i < text.size() && is_digit(text[i]); ++i)
                {
                    exponent = std::min(limit, exponent * 10 + (text[i] - '0'));
                }
                order += is_negative ? -exponent : exponent;
            }
            return order >= 0;
        }
    } // namespace json_number_text_reading_detail

    json_number parse_json_number(std::string_view text)
    {
        namespace detail = json_number_text_reading_detail;
        json_number number;
        const bool is_negative = !text.empty() && text[0] == '-';
        const std::string_view digits = text.substr(is_negative ? 1 : 0);
        if (digits.find_first_of(".eE") == std::string_view::npos)
        {
            u64 magnitude = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
            constexpr u64 negative_limit = u64{1} << 63;
            if (error == std::errc() && end == digits.data() + digits.size() &&
                (!is_negative || magnitude <= negative_limit))
            {
                number.type =
                    is_negative ? json_number::kind::negative_integer : json_number::kind::non_negative_integer;
                number.magnitude = magnitude;
                return number;
            }
        }
        number.type = json_number::kind::floating_point;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number.value);
        if (error == std::errc::result_out_of_range)
        {
            const f64 magnitude = detail::is_at_least_one(text) ? std::numeric_limits<f64>::infinity() : 0.0;
            number.value = is_negative ? -magnitude : magnitude;
        }
        return number;
    }

    void set_aside_json_number_texts(std::string& text, std::vector<set_aside_json_number>& set_aside)
    {
        namespace detail = json_number_text_reading_detail;
        std::size_t i = 0;
        const std::size_t size = text.size();
        while (i < size)
        {
            const char c = text[i];
            if (c == '"')
            {
                for (++i; i < size && text[i] != '"'; ++i)
                {
                    if (text[i] == '\\')
                    {
                        ++i;
                    }
                }
                ++i;
                continue;
            }
            if (c != '-' && !detail::is_digit(c))
            {
                ++i;
                continue;
            }
            const detail::number_match match = detail::match_number(text, i);
            if (match.end == i)
            {
                ++i;
                continue;
            }
            if (match.has_exponent || match.integer_digits > detail::max_kept_integer_digits)
            {
                set_aside.push_back({i, text.substr(i, match.end - i)});
                // At least three characters: the shortest such text is "1e5".
                text[i] = '0';
                text[i + 1] = '.';
                std::fill(text.begin() + static_cast<std::ptrdiff_t>(i + 2),
                          text.begin() + static_cast<std::ptrdiff_t>(match.end), '0');
            }
            i = match.end;
        }
    }
} // namespace velk
