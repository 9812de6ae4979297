#include "game/simulations/unit_items/unit_item_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"

namespace velk
{
    unit_item_definition::unit_item_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void unit_item_definition::serialize(serializer& s)
    {
        serialize_enum_by_name(s, "item_type", item_type);
    }

    void unit_item_definition::make_checksum(u32& checksum) const
    {
        checksum += static_cast<u32>(item_type);
    }
} // namespace velk
