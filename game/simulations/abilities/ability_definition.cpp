#include "game/simulations/abilities/ability_definition.h"

namespace velk
{
    ability_definition::ability_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void ability_definition::serialize(serializer&) {}

    void ability_definition::make_checksum(u32&) const {}
} // namespace velk
