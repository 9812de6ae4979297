#include "game/simulations/weapons/weapon_definition_modifier.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, weapon_definition_modifier& modifier)
    {
        serialize(s, "modifier_type", modifier.modifier_type);
        serialize(s, "value_behavior", modifier.value_behavior);
        serialize(s, "value", modifier.value);
        serialize(s, "prerequisites", modifier.prerequisites);
    }

    u32 make_checksum(const weapon_definition_modifier& modifier)
    {
        return static_cast<u32>(modifier.modifier_type) + static_cast<u32>(modifier.value_behavior) +
               fletcher32_of(modifier.value) + make_checksum(modifier.prerequisites);
    }
} // namespace velk
