#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The axes an offset is given in.
    enum class galaxy_offset_space : u32
    {
        // World axes.
        global = 0,
        // The axes of the unit the offset belongs to.
        unit = 1,
        count = 2,
    };

    // "global" or "unit"; the count asserts and gives "???", any other value
    // gives the empty text.
    std::string_view to_string(galaxy_offset_space space);
} // namespace velk
