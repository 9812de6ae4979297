#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // How a player's garrison at a planet behaves: it holds the planet's
    // well, or roams to neighbouring wells, defending only friendly planets
    // or attacking as well.
    enum class planet_garrison_behavior : u32
    {
        hold = 0,
        roam_defensive = 1,
        roam_offensive = 2,
        count = 3,
    };

    // The next behavior in the cycle hold, roam_defensive, roam_offensive,
    // wrapping at both ends; backward when forward is false.
    constexpr planet_garrison_behavior step_planet_garrison_behavior(planet_garrison_behavior behavior, bool forward)
    {
        constexpr u32 count = static_cast<u32>(planet_garrison_behavior::count);
        const u32 current = static_cast<u32>(behavior) % count;
        return static_cast<planet_garrison_behavior>(forward ? (current + 1) % count : (current + count - 1) % count);
    }
} // namespace velk
