#include "game/simulations/planets/bonus_exotic_chance.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, bonus_exotic_chance& chance)
    {
        serialize(s, "exotic_type", chance.exotic_type.id);
        if (s.is_reading())
        {
            chance.exotic_type.uniforms_index = {};
        }
        serialize(s, "chance", chance.chance);
    }
} // namespace velk
