#pragma once

#include "game/simulations/time/simulation_tick.h"

namespace velk
{
    class simulation;
    class unit;

    // The phase resonance of a unit that can jump or is strikecraft: inactive
    // until something charges it. The track levels come with the research.
    class unit_phase_resonance_data
    {
      public:
        // The data must be inactive when it goes.
        ~unit_phase_resonance_data();

        bool is_active() const { return _is_active; }
        simulation_tick get_expire_tick() const { return _expire_tick; }
        void activate(simulation_tick expire_tick);
        // Inactive with no expire tick.
        void deactivate(simulation& simulation, unit& unit);

      private:
        bool _is_active = false;
        simulation_tick _expire_tick;
    };
} // namespace velk
