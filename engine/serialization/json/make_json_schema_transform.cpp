#include "engine/serialization/json/make_json_schema_transform.h"

namespace velk
{
    json_schema_property make_json_schema_transform()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "position", json_schema_property::from_ref(make_json_schema_def_ref("float3")), {}, true);
        object.add_property_with_description_and_required(
            "rotation",
            json_schema_property::from_items(
                json_schema_items::from_property(json_schema_property::from_type(json_schema_type::number))),
            {}, true);
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
