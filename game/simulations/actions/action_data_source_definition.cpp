#include "game/simulations/actions/action_data_source_definition.h"

namespace velk
{
    action_data_source_definition::action_data_source_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void action_data_source_definition::serialize(serializer&) {}

    void action_data_source_definition::make_checksum(u32&) const {}
} // namespace velk
