#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // What a unit is as a target of unit AIs.
    enum class unit_attack_target_type : u32
    {
        torpedo = 0,
        strikecraft = 1,
        corvette = 2,
        light = 3,
        flak = 4,
        heavy = 5,
        lrm = 6,
        capital = 7,
        titan = 8,
        starbase = 9,
        defense = 10,
        count = 11,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(unit_attack_target_type value);
} // namespace velk
