#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // A pair of 32-bit signed integers: a grid position, a pixel size.
    struct int2
    {
        i32 x = 0;
        i32 y = 0;

        friend bool operator==(const int2&, const int2&) = default;
    };
} // namespace velk
