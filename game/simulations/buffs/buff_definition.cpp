#include "game/simulations/buffs/buff_definition.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    buff_definition::buff_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void buff_definition::serialize(serializer& s)
    {
        serialize_optional(s, "stacking_limit", stacking_limit);
    }

    void buff_definition::make_checksum(u32&) const {}
} // namespace velk
