#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace velk
{
    // A pair of 32-bit signed integers: a grid position, a pixel size.
    struct int2
    {
        i32 x = 0;
        i32 y = 0;

        friend bool operator==(const int2&, const int2&) = default;
    };

    // "x, y".
    std::string int2_to_string(const int2& value);

    // Reads "x, y", also inside brackets ("[3, -4]"): two decimal integers
    // separated by a comma, with spaces around them. Anything else, or a
    // number beyond 32 bits, gives no value.
    std::optional<int2> parse_int2(std::string_view text);
} // namespace velk
