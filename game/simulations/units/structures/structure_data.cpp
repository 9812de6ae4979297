#include "game/simulations/units/structures/structure_data.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/entities/serialize_entity_ptr.h"

namespace velk
{
    void serialize(serializer& s, structure_data& data)
    {
        serialize(s, "is_pseudo_structure", data._is_pseudo_structure);
        serialize_entity_ptr(s, "owner_planet", data._owner_planet);
    }
} // namespace velk
