#include "game/simulations/options/simulation_float_option.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(simulation_float_option option)
    {
        switch (option)
        {
        case simulation_float_option::asset_income_rate_scalar:
            return "asset_income_rate_scalar";
        case simulation_float_option::research_rate_scalar:
            return "research_rate_scalar";
        case simulation_float_option::unit_build_rate_scalar:
            return "unit_build_rate_scalar";
        case simulation_float_option::gravity_well_orbit_speed_scalar:
            return "gravity_well_orbit_speed_scalar";
        case simulation_float_option::max_health_points_scalar:
            return "max_health_points_scalar";
        case simulation_float_option::max_linear_speed_scalar:
            return "max_linear_speed_scalar";
        case simulation_float_option::count:
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }
} // namespace velk
