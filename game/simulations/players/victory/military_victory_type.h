#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // When a player is defeated militarily.
    enum class military_victory_type : u32
    {
        none = 0,
        planets = 1,
        planets_and_ships = 2,
        count = 3,
    };

    // "none", "planets", "planets_and_ships"; the count asserts, and it and
    // any other value give "???".
    std::string_view to_string(military_victory_type type);
} // namespace velk
