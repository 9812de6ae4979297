#include "game/simulations/exotics/exotic_definition.h"

namespace velk
{
    exotic_definition::exotic_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void exotic_definition::serialize(serializer&) {}

    void exotic_definition::make_checksum(u32&) const {}
} // namespace velk
