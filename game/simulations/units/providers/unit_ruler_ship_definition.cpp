#include "game/simulations/units/providers/unit_ruler_ship_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, unit_ruler_ship_definition& definition)
    {
        serialize(s, "prerequisites", definition.prerequisites);
    }

    json_schema_property make_json_schema_unit_ruler_ship_definition()
    {
        json_schema_object object;
        object.add_property_with_description_and_required("prerequisites", make_json_schema_research_prerequisites(),
                                                          "", true);
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
