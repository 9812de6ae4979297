#include "game/simulations/buffs/buff_definition.h"

namespace velk
{
    buff_definition::buff_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void buff_definition::serialize(serializer&) {}

    void buff_definition::make_checksum(u32&) const {}
} // namespace velk
