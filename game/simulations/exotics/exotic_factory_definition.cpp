#include "game/simulations/exotics/exotic_factory_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer& s, exotic_factory_definition& definition)
    {
        serialize_optional(s, "required_mutation", definition.required_mutation);
    }

    u32 make_checksum(const exotic_factory_definition& definition)
    {
        return definition.required_mutation.has_value() ? make_text_checksum(definition.required_mutation->get_text())
                                                        : 0;
    }

    json_schema_property make_json_schema_exotic_factory_definition()
    {
        json_schema_object object;
        object.add_property("required_mutation", json_schema_property::from_type(json_schema_type::string));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
