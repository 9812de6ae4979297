#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The FMOD sound groups, each with its own limit of audible sounds.
    enum class sound_group : u32
    {
        weapon_muzzle_light = 0,
        weapon_muzzle_medium = 1,
        weapon_muzzle_heavy = 2,
        hit_hull = 3,
        hit_shield = 4,
        ability = 5,
        exhaust = 6,
        hyperspace_charge = 7,
        hyperspace_enter = 8,
        hyperspace_exit = 9,
        count = 10,
    };

    std::string_view to_string(sound_group group);
} // namespace velk
