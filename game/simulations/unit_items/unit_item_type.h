#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The kind of an item, which picks its row of slots on a unit.
    enum class unit_item_type : u32
    {
        ship_component = 0,
        planet_component = 1,
        planet_bonus = 2,
        count = 3,
    };

    // The value's name as files write it; the count asserts and gives "???",
    // any other value the empty text.
    std::string_view to_string(unit_item_type value);
} // namespace velk
