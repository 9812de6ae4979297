#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/time/simulation_tick.h"

namespace velk
{
    class simulation;
    struct simulation_subsystem_update_interval;

    // A player's missions. They come with the player territory.
    class player_missions
    {
      public:
        void update(simulation&, const simulation_subsystem_update_interval&, simulation_tick) {}
    };
} // namespace velk
