#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // What a computer player's dynamic value scales with.
    enum class player_ai_dynamic_value_type : u32
    {
        constant = 0,
        per_planet_count = 1,
        per_max_supply = 2,
        per_built_supply = 3,
        per_used_military_slots_at_planet = 4,
        count = 5,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(player_ai_dynamic_value_type value);
} // namespace velk
