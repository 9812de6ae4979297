#include "game/simulations/target_filters/target_filter_unit_type.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(target_filter_unit_type type)
    {
        switch (type)
        {
        case target_filter_unit_type::strikecraft:
            return "strikecraft";
        case target_filter_unit_type::corvette:
            return "corvette";
        case target_filter_unit_type::frigate:
            return "frigate";
        case target_filter_unit_type::cruiser:
            return "cruiser";
        case target_filter_unit_type::capital_ship:
            return "capital_ship";
        case target_filter_unit_type::titan:
            return "titan";
        case target_filter_unit_type::structure:
            return "structure";
        case target_filter_unit_type::starbase:
            return "starbase";
        case target_filter_unit_type::planet:
            return "planet";
        case target_filter_unit_type::star:
            return "star";
        case target_filter_unit_type::gravity_well:
            return "gravity_well";
        case target_filter_unit_type::phase_lane:
            return "phase_lane";
        case target_filter_unit_type::asteroid:
            return "asteroid";
        case target_filter_unit_type::torpedo:
            return "torpedo";
        case target_filter_unit_type::cannon_shell:
            return "cannon_shell";
        case target_filter_unit_type::buff_agent:
            return "buff_agent";
        case target_filter_unit_type::loot:
            return "loot";
        case target_filter_unit_type::debris:
            return "debris";
        case target_filter_unit_type::untargetable:
            return "untargetable";
        case target_filter_unit_type::count:
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }
} // namespace velk
