#pragma once

#include "game/simulations/time/simulation_tick.h"

namespace velk
{
    class serializer;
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

        // "is_active", "expire_tick" (left out when it has none).
        friend void serialize(serializer& s, unit_phase_resonance_data& data);
        // b(active) + the expire tick's raw value.
        friend u32 make_checksum(const unit_phase_resonance_data& data);

      private:
        bool _is_active = false;
        simulation_tick _expire_tick;
    };

    void serialize(serializer& s, unit_phase_resonance_data& data);
    u32 make_checksum(const unit_phase_resonance_data& data);
} // namespace velk
