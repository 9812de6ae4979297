#include "game/simulations/core/galaxy_offset_space.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(galaxy_offset_space space)
    {
        switch (space)
        {
        case galaxy_offset_space::global:
            return "global";
        case galaxy_offset_space::unit:
            return "unit";
        case galaxy_offset_space::count:
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }
} // namespace velk
