#include "game/simulations/planets/planet_elevators_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, planet_elevators_definition& definition)
    {
        serialize(s, "explosion_sound", definition.explosion_sound);
    }
} // namespace velk
