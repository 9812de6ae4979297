#include "game/simulations/units/providers/unit_unity_provider_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, unit_unity_provider_definition& definition)
    {
        serialize_float_with_default(s, "provided_unity_points", definition.provided_unity_points, 0.f);
    }

    json_schema_property make_json_schema_unit_unity_provider_definition()
    {
        json_schema_object object;
        object.add_property("provided_unity_points", json_schema_property::from_type(json_schema_type::number));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
