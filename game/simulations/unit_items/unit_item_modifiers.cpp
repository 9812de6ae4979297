#include "game/simulations/unit_items/unit_item_modifiers.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, unit_item_unit_modifier& modifier)
    {
        serialize(s, "modifier_type", modifier.modifier_type);
        serialize(s, "value_behavior", modifier.value_behavior);
        serialize(s, "values", modifier.values);
        serialize_vector(s, "tags", modifier.tags);
    }

    void serialize(serializer& s, unit_item_weapon_modifier& modifier)
    {
        serialize(s, "weapon_type", modifier.weapon_type);
        serialize(s, "modifier_type", modifier.modifier_type);
        serialize(s, "value_behavior", modifier.value_behavior);
        serialize(s, "values", modifier.values);
        serialize_vector(s, "tags", modifier.tags);
    }

    void serialize(serializer& s, unit_item_unit_factory_modifier& modifier)
    {
        serialize(s, "modifier_type", modifier.modifier_type);
        serialize(s, "value_behavior", modifier.value_behavior);
        serialize(s, "values", modifier.values);
    }

    void serialize(serializer& s, unit_item_exotic_factory_modifier& modifier)
    {
        serialize(s, "modifier_type", modifier.modifier_type);
        serialize(s, "value_behavior", modifier.value_behavior);
        serialize(s, "values", modifier.values);
    }

    void serialize(serializer& s, unit_item_planet_modifier& modifier)
    {
        serialize(s, "modifier_type", modifier.modifier_type);
        serialize(s, "value_behavior", modifier.value_behavior);
        serialize(s, "values", modifier.values);
        serialize_optional(s, "required_planet_type", modifier.required_planet_type);
    }
} // namespace velk
