#include "game/simulations/units/fleets/fleet_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, fleet_definition& definition)
    {
        serialize_vector(s, "icons", definition.icons);
    }

    json_schema_property make_json_schema_fleet_definition()
    {
        json_schema_object object;
        object.add_property("icons", json_schema_property::from_items(json_schema_items::from_property(
                                         json_schema_property::from_ref(make_json_schema_def_ref("brush_ptr")))));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
