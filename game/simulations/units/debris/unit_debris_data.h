#pragma once

#include "game/simulations/time/simulation_tick.h"

namespace velk
{
    // The component of a debris unit: when it goes.
    struct unit_debris_data
    {
        simulation_tick release_tick;
    };
} // namespace velk
