#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // What made a phase lane.
    enum class phase_lane_type : u32
    {
        normal = 0,
        star = 1,
        wormhole = 2,
        stabilized_gravity_wells = 3,
        ability = 4,
        count = 5,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(phase_lane_type type);
} // namespace velk
