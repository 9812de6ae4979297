#include "engine/localization/localized_text_builder.h"

#include "engine/utility/assert.h"
#include "engine/utility/split_duration.h"

#include <fmt/format.h>

#include <cmath>

namespace velk
{
    namespace
    {
        // Half away from zero, in single precision.
        f32 round_to_tenths(f32 value)
        {
            return std::round(value * 10.0f) * 0.1f;
        }

        f32 round_to_hundredths(f32 value)
        {
            return std::round(value * 100.0f) * 0.01f;
        }
    } // namespace

    std::u16string_view localized_text_builder::format_float(localized_text_float_format format, f32 value)
    {
        switch (format)
        {
        case localized_text_float_format::no_decimal_place:
            return set_text({}, fmt::format("{:.0f}", value));
        case localized_text_float_format::one_decimal_place:
            return set_text({}, fmt::format("{:.1f}", round_to_tenths(value)));
        case localized_text_float_format::one_decimal_place_if_not_whole:
            if (std::fmod(value, 1.0f) == 0.0f)
            {
                return set_text({}, fmt::format("{:.0f}", value));
            }
            return set_text({}, fmt::format("{:.1f}", round_to_tenths(value)));
        case localized_text_float_format::two_decimal_place:
            return set_text({}, fmt::format("{:.2f}", round_to_hundredths(value)));
        case localized_text_float_format::no_decimal_place_with_sign:
            return set_text({}, fmt::format("{:+.0f}", value));
        case localized_text_float_format::one_decimal_place_with_sign:
            return set_text({}, fmt::format("{:+.1f}", round_to_tenths(value)));
        case localized_text_float_format::two_decimal_place_with_sign:
            return set_text({}, fmt::format("{:+.2f}", round_to_hundredths(value)));
        case localized_text_float_format::percentage:
            return set_text({}, fmt::format("{:.0f}%", value * 100.0f));
        case localized_text_float_format::percentage_one_decimal_place:
            return set_text({}, fmt::format("{:.1f}%", round_to_tenths(value * 100.0f)));
        case localized_text_float_format::percentage_with_sign:
            return set_text({}, fmt::format("{:+.0f}%", value * 100.0f));
        case localized_text_float_format::percentage_one_decimal_place_with_sign:
            return set_text({}, fmt::format("{:+.1f}%", round_to_tenths(value * 100.0f)));
        case localized_text_float_format::count:
            VELK_ASSERT(false);
            break;
        }
        // No new text: the buffer as it was.
        if (_buffer.empty())
        {
            return {};
        }
        return std::u16string_view(_buffer.data(), _buffer.size() - 1);
    }

    std::u16string_view localized_text_builder::format_integer(u32 value)
    {
        return set_text({}, fmt::format("{}", value));
    }

    std::u16string_view localized_text_builder::format_duration(f32 seconds, std::u16string_view prefix)
    {
        const minutes_and_seconds split = split_duration(seconds);
        const auto hours = static_cast<i32>(std::floor(static_cast<f32>(split.minutes) * 0.016666668f));
        const i32 minutes = split.minutes - hours * 60;
        if (hours > 0)
        {
            return set_text(prefix, hours < 10 ? fmt::format("{:01}:{:02}:{:02}", hours, minutes, split.seconds)
                                               : fmt::format("{:02}:{:02}:{:02}", hours, minutes, split.seconds));
        }
        return set_text(prefix, minutes < 10 ? fmt::format("{:01}:{:02}", minutes, split.seconds)
                                             : fmt::format("{:02}:{:02}", minutes, split.seconds));
    }

    std::u16string_view localized_text_builder::set_text(std::u16string_view prefix, std::string_view ascii_text)
    {
        _buffer.assign(prefix);
        // Number text is ASCII: each byte is one UTF-16 unit.
        for (const char c : ascii_text)
        {
            _buffer.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
        }
        const u64 length = _buffer.size();
        _buffer.push_back(u'\0');
        return std::u16string_view(_buffer.data(), length);
    }
} // namespace velk
