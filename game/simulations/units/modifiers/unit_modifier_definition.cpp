#include "game/simulations/units/modifiers/unit_modifier_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, unit_modifier_definition& modifier)
    {
        serialize(s, "modifier_type", modifier.modifier_type);
        serialize(s, "value_behavior", modifier.value_behavior);
        serialize(s, "value", modifier.value);
        serialize(s, "prerequisites", modifier.prerequisites);
        serialize_bool_with_default(s, "is_pseudo_positive_buff", modifier.is_pseudo_positive_buff, false);
    }

    u32 make_checksum(const unit_modifier_definition& modifier)
    {
        return static_cast<u32>(modifier.modifier_type) + static_cast<u32>(modifier.value_behavior) +
               fletcher32_of(modifier.value) + make_checksum(modifier.prerequisites) +
               (modifier.is_pseudo_positive_buff ? 1u : 0u);
    }

    json_schema_property make_json_schema_unit_modifier_definition()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "modifier_type", json_schema_property::from_enum_values(get_enum_names<unit_modifier_type>()), "", true);
        object.add_property_with_description_and_required(
            "value_behavior", json_schema_property::from_enum_values(get_enum_names<modifier_value_behavior>()), "",
            true);
        object.add_property("value", json_schema_property::from_type(json_schema_type::number));
        object.add_property("prerequisites", make_json_schema_research_prerequisites());
        object.add_property("is_pseudo_positive_buff", json_schema_property::from_type(json_schema_type::boolean));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
