#pragma once

#include "engine/utility/integer_types.h"

#include <cstddef>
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

    // The type as an index of the per-type lane lists; a type outside them
    // asserts and gives the last list's index.
    std::size_t get_phase_lane_type_index(phase_lane_type type);
} // namespace velk
