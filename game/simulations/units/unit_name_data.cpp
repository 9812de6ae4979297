#include "game/simulations/units/unit_name_data.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, unit_name_data& data)
    {
        serialize(s, "name", data.name);
    }
} // namespace velk
