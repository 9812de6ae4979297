#include "game/simulations/units/phase_lanes/phase_lane_type.h"

#include "engine/utility/assert.h"

#include <algorithm>

namespace velk
{
    std::string_view to_string(phase_lane_type type)
    {
        switch (type)
        {
        case phase_lane_type::normal:
            return "normal";
        case phase_lane_type::star:
            return "star";
        case phase_lane_type::wormhole:
            return "wormhole";
        case phase_lane_type::stabilized_gravity_wells:
            return "stabilized_gravity_wells";
        case phase_lane_type::ability:
            return "ability";
        case phase_lane_type::count:
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }

    std::size_t get_phase_lane_type_index(phase_lane_type type)
    {
        VELK_ASSERT(type < phase_lane_type::count);
        return std::min(static_cast<std::size_t>(type), static_cast<std::size_t>(phase_lane_type::count) - 1);
    }
} // namespace velk
