#include "game/simulations/buffs/planet_modifiers/buff_planet_modifier.h"

#include "engine/serialization/serialize.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer& s, buff_planet_modifier& modifier)
    {
        // A modifier whose read failed keeps no valid type; it has no name to
        // write.
        if (s.is_reading() || modifier.modifier_type < planet_modifier_type::count)
        {
            serialize(s, "modifier_type", modifier.modifier_type);
        }
        if (s.is_reading() || modifier.value_behavior < modifier_value_behavior::count)
        {
            serialize(s, "value_behavior", modifier.value_behavior);
        }
        serialize(s, "value_id", modifier.value_id);
    }

    void serialize(serializer& s, buff_planet_modifier_entry& entry)
    {
        serialize_string_with_default(s, "buff_planet_modifier_id", entry.buff_planet_modifier_id, {});
        if (entry.buff_planet_modifier_id.empty())
        {
            serialize(s, entry.modifier);
        }
    }

    u32 make_checksum(const buff_planet_modifier& modifier)
    {
        return static_cast<u32>(modifier.modifier_type) + static_cast<u32>(modifier.value_behavior) +
               make_text_checksum(modifier.value_id);
    }

    u32 make_checksum(const buff_planet_modifier_entry& entry)
    {
        if (!entry.buff_planet_modifier_id.empty())
        {
            return make_text_checksum(entry.buff_planet_modifier_id);
        }
        return make_checksum(entry.modifier);
    }
} // namespace velk
