#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The rate multipliers of a game; 1 leaves the quantity unchanged.
    enum class simulation_float_option : u32
    {
        asset_income_rate_scalar = 0,
        research_rate_scalar = 1,
        unit_build_rate_scalar = 2,
        gravity_well_orbit_speed_scalar = 3,
        max_health_points_scalar = 4,
        max_linear_speed_scalar = 5,
        count = 6,
    };

    // The option's name, also its key in the lobby's text; the count asserts
    // and gives "???", any other value gives the empty text.
    std::string_view to_string(simulation_float_option option);
} // namespace velk
