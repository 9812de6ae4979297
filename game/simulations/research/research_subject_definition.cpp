#include "game/simulations/research/research_subject_definition.h"

namespace velk
{
    research_subject_definition::research_subject_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void research_subject_definition::serialize(serializer&) {}

    void research_subject_definition::make_checksum(u32&) const {}
} // namespace velk
