#include "game/simulations/units/phase_resonance/unit_phase_resonance_data.h"

#include "engine/utility/assert.h"

namespace velk
{
    unit_phase_resonance_data::~unit_phase_resonance_data()
    {
        VELK_ASSERT(!_is_active);
    }

    void unit_phase_resonance_data::activate(simulation_tick expire_tick)
    {
        _is_active = true;
        _expire_tick = expire_tick;
    }

    void unit_phase_resonance_data::deactivate(simulation&, unit&)
    {
        _is_active = false;
        _expire_tick = {};
    }
} // namespace velk
