#pragma once

#include "game/simulations/time/simulation_tick.h"

namespace velk
{
    class serializer;

    // The component of a debris unit: when it goes.
    struct unit_debris_data
    {
        simulation_tick release_tick;
    };

    // "release_tick", left out when it has none.
    void serialize(serializer& s, unit_debris_data& data);
} // namespace velk
