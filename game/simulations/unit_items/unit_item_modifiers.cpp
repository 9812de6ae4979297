#include "game/simulations/unit_items/unit_item_modifiers.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    namespace unit_item_modifiers_detail
    {
        // The three keys every unit item modifier has, in their order.
        template <typename Modifier> void serialize_unit_item_modifier_values(serializer& s, Modifier& modifier)
        {
            serialize(s, "modifier_type", modifier.modifier_type);
            serialize(s, "value_behavior", modifier.value_behavior);
            serialize(s, "values", modifier.values);
        }
    } // namespace unit_item_modifiers_detail

    void serialize(serializer& s, unit_item_unit_modifier& modifier)
    {
        unit_item_modifiers_detail::serialize_unit_item_modifier_values(s, modifier);
        serialize_vector(s, "tags", modifier.tags);
    }

    void serialize(serializer& s, unit_item_weapon_modifier& modifier)
    {
        serialize(s, "weapon_type", modifier.weapon_type);
        unit_item_modifiers_detail::serialize_unit_item_modifier_values(s, modifier);
        serialize_vector(s, "tags", modifier.tags);
    }

    void serialize(serializer& s, unit_item_unit_factory_modifier& modifier)
    {
        unit_item_modifiers_detail::serialize_unit_item_modifier_values(s, modifier);
    }

    void serialize(serializer& s, unit_item_exotic_factory_modifier& modifier)
    {
        unit_item_modifiers_detail::serialize_unit_item_modifier_values(s, modifier);
    }

    void serialize(serializer& s, unit_item_planet_modifier& modifier)
    {
        unit_item_modifiers_detail::serialize_unit_item_modifier_values(s, modifier);
        serialize_optional(s, "required_planet_type", modifier.required_planet_type);
    }
} // namespace velk
