#include "game/simulations/units/antimatter/unit_antimatter_definition.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, unit_antimatter_definition& definition)
    {
        serialize_float_with_default(s, "max_antimatter", definition.max_antimatter, 0.f);
        serialize_float_with_default(s, "antimatter_restore_rate", definition.antimatter_restore_rate, 0.f);
    }
} // namespace velk
