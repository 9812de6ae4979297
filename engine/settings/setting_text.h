#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // Reads leading white space, an optional sign and then decimal digits as
    // far as they go; 0 when there are none. Beyond the range of 64 bits the
    // value stays at the nearest limit.
    i64 parse_setting_integer(std::string_view text);

    // Reads leading white space and then the longest decimal floating-point
    // number (sign, digits, point, exponent); 0 when there is none. A number
    // beyond the float range becomes an infinity or 0.
    f32 parse_setting_float(std::string_view text);
} // namespace velk
