#include "game/simulations/units/structures/structure_definition.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, structure_definition& definition)
    {
        serialize_optional(s, "asteroid_asset_type", definition.asteroid_asset_type);
    }
} // namespace velk
