#include "game/simulations/unit_items/unit_item_owner_ability_tooltip_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/abilities/ability_definition.h"

namespace velk
{
    void serialize(serializer& s, unit_item_owner_ability_tooltip_definition& definition)
    {
        serialize_resource_ptr(s, "ability", definition.ability);
        serialize_vector(s, "tooltip_lines", definition.tooltip_lines);
    }
} // namespace velk
