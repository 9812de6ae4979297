#include "game/simulations/weapons/weapon_definition.h"

namespace velk
{
    weapon_definition::weapon_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void weapon_definition::serialize(serializer&) {}

    void weapon_definition::make_checksum(u32&) const {}
} // namespace velk
