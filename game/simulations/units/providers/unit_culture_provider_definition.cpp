#include "game/simulations/units/providers/unit_culture_provider_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, unit_culture_provider_definition& definition)
    {
        serialize_bool_with_default(s, "has_ability_providing_culture_rate",
                                    definition.has_ability_providing_culture_rate, false);
        serialize(s, "research_prerequisites", definition.research_prerequisites);
        serialize_float_with_default(s, "base_culture_rate", definition.base_culture_rate, 0.f);
        serialize_float_with_default(s, "base_culture_resistance_rate", definition.base_culture_resistance_rate, 0.f);
    }

    u32 make_checksum(const unit_culture_provider_definition& definition)
    {
        return (definition.has_ability_providing_culture_rate ? 1u : 0u) +
               make_checksum(definition.research_prerequisites) + fletcher32_of(definition.base_culture_rate) +
               fletcher32_of(definition.base_culture_resistance_rate);
    }

    json_schema_property make_json_schema_unit_culture_provider_definition()
    {
        json_schema_object object;
        object.add_property("has_ability_providing_culture_rate",
                            json_schema_property::from_type(json_schema_type::boolean));
        object.add_property("research_prerequisites", make_json_schema_research_prerequisites());
        object.add_property("base_culture_rate", json_schema_property::from_type(json_schema_type::number));
        object.add_property("base_culture_resistance_rate", json_schema_property::from_type(json_schema_type::number));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
