#include "game/simulations/actions/action_data_source_definition.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    action_data_source_definition::action_data_source_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void action_data_source_definition::serialize(serializer& s)
    {
        serialize_size_with_default(s, "level_count", level_count, 1);
    }

    void action_data_source_definition::make_checksum(u32&) const {}
} // namespace velk
