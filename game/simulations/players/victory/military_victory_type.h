#pragma once

#include "engine/utility/integer_types.h"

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
} // namespace velk
