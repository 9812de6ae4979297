#include "engine/localization/localized_text_float_format.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view localized_text_float_format_to_string(localized_text_float_format format)
    {
        switch (format)
        {
        case localized_text_float_format::no_decimal_place:
            return "no_decimal_place";
        case localized_text_float_format::one_decimal_place:
            return "one_decimal_place";
        case localized_text_float_format::one_decimal_place_if_not_whole:
            return "one_decimal_place_if_not_whole";
        case localized_text_float_format::two_decimal_place:
            return "two_decimal_place";
        case localized_text_float_format::no_decimal_place_with_sign:
            return "no_decimal_place_with_sign";
        case localized_text_float_format::one_decimal_place_with_sign:
            return "one_decimal_place_with_sign";
        case localized_text_float_format::two_decimal_place_with_sign:
            return "two_decimal_place_with_sign";
        case localized_text_float_format::percentage:
            return "percentage";
        case localized_text_float_format::percentage_one_decimal_place:
            return "percentage_one_decimal_place";
        case localized_text_float_format::percentage_with_sign:
            return "percentage_with_sign";
        case localized_text_float_format::percentage_one_decimal_place_with_sign:
            return "percentage_one_decimal_place_with_sign";
        case localized_text_float_format::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }

    std::string_view to_string(localized_text_float_format format)
    {
        return localized_text_float_format_to_string(format);
    }
} // namespace velk
