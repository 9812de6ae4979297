#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // How a unit moves while it attacks.
    enum class attack_pattern_type : u32
    {
        immobile = 0,
        stop_and_fire = 1,
        strafe_and_pull_away = 2,
        circle_strafe = 3,
        count = 4,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(attack_pattern_type value);
} // namespace velk
