#include "game/simulations/research/research_buff_provider_scope.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(research_buff_provider_scope scope)
    {
        switch (scope)
        {
        case research_buff_provider_scope::all_owned_units:
            return "all_owned_units";
        case research_buff_provider_scope::all_phase_lanes:
            return "all_phase_lanes";
        case research_buff_provider_scope::all_established_dominant_culture_gravity_wells:
            return "all_established_dominant_culture_gravity_wells";
        case research_buff_provider_scope::count:
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }
} // namespace velk
