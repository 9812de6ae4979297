#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // A value of a weapon that modifiers change.
    enum class weapon_modifier_type : u32
    {
        damage = 0,
        cooldown_duration = 1,
        range = 2,
        tracking_speed = 3,
        bypass_shields_chance = 4,
        count = 5,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(weapon_modifier_type value);
} // namespace velk
