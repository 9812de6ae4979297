#include "game/simulations/research/research_subject_definition.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    research_subject_definition::research_subject_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void research_subject_definition::serialize(serializer& s)
    {
        serialize_bool_with_default(s, "provides_victory_condition_alliance_guard",
                                    provides_victory_condition_alliance_guard, false);
    }

    void research_subject_definition::make_checksum(u32& checksum) const
    {
        checksum += static_cast<u32>(provides_victory_condition_alliance_guard);
    }
} // namespace velk
