#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // What a structure is for.
    enum class structure_role : u32
    {
        unit_factory = 0,
        exotic_factory = 1,
        defense = 2,
        extractor = 3,
        super_weapon = 4,
        count = 5,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(structure_role value);
} // namespace velk
