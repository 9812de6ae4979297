#include "game/simulations/units/antimatter/unit_antimatter.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/units/antimatter/unit_antimatter_definition.h"

namespace velk
{
    void unit_antimatter::update_max_antimatter(const unit_antimatter_definition& definition)
    {
        _max_antimatter = definition.max_antimatter;
    }

    void serialize(serializer& s, unit_antimatter& antimatter)
    {
        serialize_finite(s, "current_antimatter", antimatter._current_antimatter);
        serialize_finite(s, "max_antimatter", antimatter._max_antimatter);
    }

    u32 make_checksum(const unit_antimatter& antimatter)
    {
        return fletcher32_of(antimatter._current_antimatter) + fletcher32_of(antimatter._max_antimatter);
    }
} // namespace velk
