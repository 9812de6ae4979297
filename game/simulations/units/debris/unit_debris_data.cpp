#include "game/simulations/units/debris/unit_debris_data.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, unit_debris_data& data)
    {
        serialize_with_default(s, "release_tick", data.release_tick, simulation_tick());
    }
} // namespace velk
