#include "engine/settings/setting_text.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace velk
{
    namespace
    {
        bool is_white_space(char c)
        {
            return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
        }

        std::string_view skip_white_space(std::string_view text)
        {
            u64 position = 0;
            while (position < text.size() && is_white_space(text[position]))
            {
                ++position;
            }
            return text.substr(position);
        }

        bool is_digit(char c)
        {
            return c >= '0' && c <= '9';
        }
    } // namespace

    i64 parse_setting_integer(std::string_view text)
    {
        text = skip_white_space(text);
        bool is_negative = false;
        if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        {
            is_negative = text[0] == '-';
            text.remove_prefix(1);
        }
        // Accumulated as a negative number, whose range is the larger one.
        i64 value = 0;
        bool is_saturated = false;
        for (u64 i = 0; i < text.size() && is_digit(text[i]); ++i)
        {
            const i64 digit = text[i] - '0';
            if (value < (std::numeric_limits<i64>::min() + digit) / 10)
            {
                is_saturated = true;
                break;
            }
            value = value * 10 - digit;
        }
        if (is_saturated)
        {
            return is_negative ? std::numeric_limits<i64>::min() : std::numeric_limits<i64>::max();
        }
        if (is_negative)
        {
            return value;
        }
        return value == std::numeric_limits<i64>::min() ? std::numeric_limits<i64>::max() : -value;
    }

    f32 parse_setting_float(std::string_view text)
    {
        text = skip_white_space(text);
        u64 sign_length = 0;
        if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        {
            sign_length = 1;
        }
        // A number starts with a digit or a point after the sign; this also
        // keeps out the infinity and NaN spellings.
        if (text.size() <= sign_length || !(is_digit(text[sign_length]) || text[sign_length] == '.'))
        {
            return 0.0f;
        }
        const char* const first = text.data() + (text[0] == '+' ? 1 : 0);
        f32 value = 0.0f;
        const std::from_chars_result result =
            std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
        if (result.ec == std::errc::result_out_of_range)
        {
            // The span is a valid decimal number: the C library gives the
            // infinity or the zero it stands for.
            return std::strtof(std::string(first, result.ptr).c_str(), nullptr);
        }
        return result.ec == std::errc{} ? value : 0.0f;
    }
} // namespace velk
