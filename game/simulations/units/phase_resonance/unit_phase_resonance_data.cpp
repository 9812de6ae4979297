#include "game/simulations/units/phase_resonance/unit_phase_resonance_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_terms.h"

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

    void serialize(serializer& s, unit_phase_resonance_data& data)
    {
        serialize(s, "is_active", data._is_active);
        serialize_with_default(s, "expire_tick", data._expire_tick, simulation_tick());
    }

    u32 make_checksum(const unit_phase_resonance_data& data)
    {
        return checksum_bool(data._is_active) + data._expire_tick.raw_value();
    }
} // namespace velk
