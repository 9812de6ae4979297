#pragma once

#include "game/simulations/time/simulation_tick.h"

namespace velk
{
    // The simulation's clock: the current tick and the simulated time derived
    // from it, so that two peers at the same tick agree on the time to the
    // last bit.
    class simulation_time
    {
      public:
        // No tick until the simulation is set up or loaded.
        simulation_tick get_current_tick() const { return _current_tick; }

        // Seconds: the tick count times 10 ms.
        f64 get_current_time() const { return _current_time; }

        // Starts the clock at the given tick; it must not be running yet.
        void set_current_tick(simulation_tick tick);

      private:
        simulation_tick _current_tick;
        f64 _current_time = 0.0;
    };
} // namespace velk
