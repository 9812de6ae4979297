#include "game/simulations/unit_items/unit_item_definition.h"

namespace velk
{
    unit_item_definition::unit_item_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void unit_item_definition::serialize(serializer&) {}

    void unit_item_definition::make_checksum(u32&) const {}
} // namespace velk
