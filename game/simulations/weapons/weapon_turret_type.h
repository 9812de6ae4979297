#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The turret a weapon turns with.
    enum class weapon_turret_type : u32
    {
        // Fixed: the muzzles sit on the unit.
        none = 0,
        // One part that turns in yaw and pitch.
        gimbal = 1,
        // A base that turns in yaw carrying a barrel that turns in pitch.
        biaxial = 2,
        count = 3,
    };

    // "none", "gimbal" or "biaxial"; any other value asserts and gives "???".
    std::string_view to_string(weapon_turret_type type);
} // namespace velk
