#include "game/simulations/formations/formation_definition.h"

namespace velk
{
    formation_definition::formation_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void formation_definition::serialize(serializer&) {}

    void formation_definition::make_checksum(u32&) const {}
} // namespace velk
