#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // What a weapon fires at.
    enum class weapon_type : u32
    {
        normal = 0,
        planet_bombing = 1,
        count = 2,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(weapon_type value);
} // namespace velk
