#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // How a number is shown to the player; data files name the format.
    enum class localized_text_float_format : u32
    {
        no_decimal_place = 0,
        one_decimal_place = 1,
        one_decimal_place_if_not_whole = 2,
        two_decimal_place = 3,
        no_decimal_place_with_sign = 4,
        one_decimal_place_with_sign = 5,
        two_decimal_place_with_sign = 6,
        percentage = 7,
        percentage_one_decimal_place = 8,
        percentage_with_sign = 9,
        percentage_one_decimal_place_with_sign = 10,
        count = 11,
    };

    std::string_view localized_text_float_format_to_string(localized_text_float_format format);
    std::string_view to_string(localized_text_float_format format);
} // namespace velk
