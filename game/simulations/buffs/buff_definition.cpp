#include "game/simulations/buffs/buff_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_with_default.h"
#include "game/simulations/checksums/checksum_terms.h"

namespace velk
{
    buff_definition::buff_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void buff_definition::serialize(serializer& s)
    {
        serialize_optional(s, "stacking_limit", stacking_limit);
        serialize_with_default(s, "disable_collision_displacement_with_first_spawner",
                               disable_collision_displacement_with_first_spawner, true);
        serialize_optional_vector(s, "planet_modifiers", planet_modifiers);
    }

    void buff_definition::make_checksum(u32& checksum) const
    {
        checksum += checksum_bool(disable_collision_displacement_with_first_spawner) +
                    make_list_checksum(planet_modifiers, [](const buff_planet_modifier_entry& entry) {
                        return velk::make_checksum(entry);
                    });
    }
} // namespace velk
