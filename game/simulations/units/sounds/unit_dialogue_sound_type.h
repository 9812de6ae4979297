#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The events a unit's crew has voice lines for.
    enum class unit_dialogue_sound_type : u32
    {
        spawned = 0,
        selected = 1,
        order_issued = 2,
        attack_order_issued = 3,
        retreat = 4,
        hyperspace_charge_started = 5,
        cannot_hyperspace = 6,
        joined_fleet = 7,
        shields_down = 8,
        armor_down = 9,
        became_crippled = 10,
        destroyed = 11,
        ship_component_finished_building = 12,
        ability_cooldown_is_not_completed = 13,
        insufficient_antimatter = 14,
        count = 15,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(unit_dialogue_sound_type value);
} // namespace velk
