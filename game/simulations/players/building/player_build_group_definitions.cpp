#include "game/simulations/players/building/player_build_group_definitions.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, player_unit_build_group_definition& group)
    {
        serialize(s, "id", group.id);
        serialize(s, "name", group.name);
        serialize(s, "column_count", group.column_count);
    }

    void serialize(serializer& s, player_structure_build_group_definition& group)
    {
        serialize(s, "id", group.id);
        serialize(s, "name", group.name);
        serialize(s, "column_count", group.column_count);
        serialize_optional(s, "structure_slot_type", group.structure_slot_type);
    }
} // namespace velk
