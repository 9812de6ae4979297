#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // What a unit is to target filters.
    enum class target_filter_unit_type : u32
    {
        strikecraft = 0,
        corvette = 1,
        frigate = 2,
        cruiser = 3,
        capital_ship = 4,
        titan = 5,
        structure = 6,
        starbase = 7,
        planet = 8,
        star = 9,
        gravity_well = 10,
        phase_lane = 11,
        asteroid = 12,
        torpedo = 13,
        cannon_shell = 14,
        buff_agent = 15,
        loot = 16,
        debris = 17,
        untargetable = 18,
        count = 19,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(target_filter_unit_type type);
} // namespace velk
