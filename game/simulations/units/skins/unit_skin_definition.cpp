#include "game/simulations/units/skins/unit_skin_definition.h"

namespace velk
{
    unit_skin_definition::unit_skin_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void unit_skin_definition::serialize(serializer&) {}

    void unit_skin_definition::make_checksum(u32&) const {}
} // namespace velk
