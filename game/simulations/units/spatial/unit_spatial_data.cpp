#include "game/simulations/units/spatial/unit_spatial_data.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, unit_spatial_data& data)
    {
        serialize(s, "is_valid", data.is_valid);
    }
} // namespace velk
