#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The selection group of a player's own unit.
    enum class selection_group_unit_type : u32
    {
        torpedo = 0,
        civilian_structure = 1,
        factory_structure = 2,
        military_structure = 3,
        scout_ship = 4,
        colony_ship = 5,
        strikecraft = 6,
        starbase = 7,
        combat_ship = 8,
        loot = 9,
        count = 10,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(selection_group_unit_type value);
} // namespace velk
