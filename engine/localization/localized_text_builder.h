#pragma once

#include "engine/localization/localized_text_float_format.h"

#include <string>
#include <string_view>

namespace velk
{
    // Formats numbers and durations into wide text for the player. Each call
    // replaces the builder's text; the view it returns stays valid until the
    // next call on the same builder.
    class localized_text_builder
    {
      public:
        std::u16string_view format_float(localized_text_float_format format, f32 value);
        std::u16string_view format_integer(u32 value);
        // Whole hours, minutes and seconds after the prefix: "1:15", "1:02:05".
        std::u16string_view format_duration(f32 seconds, std::u16string_view prefix);

      private:
        std::u16string_view set_text(std::u16string_view prefix, std::string_view ascii_text);

        // Ends in a zero character after the text.
        std::u16string _buffer;
    };
} // namespace velk
