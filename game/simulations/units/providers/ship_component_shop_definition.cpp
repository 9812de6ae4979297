#include "game/simulations/units/providers/ship_component_shop_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/abilities/ability_definition.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer& s, ship_component_shop_definition& definition)
    {
        serialize_optional(s, "required_mutation", definition.required_mutation);
        detail::serialize_optional_using(
            s, "required_prerequisites", definition.required_prerequisites,
            [](serializer& s, std::string_view key, research_prerequisites& prerequisites) {
                serialize_vector(s, key, prerequisites.sets);
            });
        serialize_optional(s, "required_ability", definition.required_ability);
    }

    u32 make_checksum(const ship_component_shop_definition& definition)
    {
        u32 checksum = 0;
        if (definition.required_mutation.has_value())
        {
            checksum += make_text_checksum(definition.required_mutation->get_text());
        }
        if (definition.required_prerequisites.has_value())
        {
            checksum += make_checksum(*definition.required_prerequisites);
        }
        if (definition.required_ability.has_value())
        {
            checksum += make_text_checksum(definition.required_ability->get_id().get_text());
        }
        return checksum;
    }

    json_schema_property make_json_schema_ship_component_shop_definition()
    {
        json_schema_object object;
        object.add_property("required_mutation", json_schema_property::from_type(json_schema_type::string));
        object.add_property("required_prerequisites", make_json_schema_research_prerequisites());
        object.add_property("required_ability",
                            json_schema_property::from_ref(make_json_schema_def_ref("ability_definition_ptr")));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
