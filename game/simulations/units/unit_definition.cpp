#include "game/simulations/units/unit_definition.h"

namespace velk
{
    unit_definition::unit_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    unit_definition::unit_definition(std::string name) : entity_definition(resource_id(std::move(name)), {}) {}

    void unit_definition::serialize(serializer&) {}

    void unit_definition::make_checksum(u32&) const {}
} // namespace velk
