#include "game/simulations/checksums/simulation_checksum_quality.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(simulation_checksum_quality quality)
    {
        switch (quality)
        {
        case simulation_checksum_quality::none:
            return "none";
        case simulation_checksum_quality::minimal:
            return "minimal";
        case simulation_checksum_quality::full:
            return "full";
        case simulation_checksum_quality::full_without_physics_goal:
            return "full_without_physics_goal";
        case simulation_checksum_quality::count:
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }
} // namespace velk
