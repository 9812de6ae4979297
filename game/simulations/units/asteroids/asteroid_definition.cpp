#include "game/simulations/units/asteroids/asteroid_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, asteroid_definition& definition)
    {
        serialize(s, "asset_type", definition.asset_type);
        serialize(s, "extraction_rate_scalar", definition.extraction_rate_scalar);
        serialize(s, "placement_radius", definition.placement_radius);
        serialize_float3(s, "attached_structure_offset", definition.attached_structure_offset);
    }

    u32 make_checksum(const asteroid_definition& definition)
    {
        return static_cast<u32>(definition.asset_type) + fletcher32_of(definition.extraction_rate_scalar) +
               fletcher32_of(definition.placement_radius) + fletcher32_of(definition.attached_structure_offset);
    }

    json_schema_property make_json_schema_asteroid_definition()
    {
        json_schema_object object;
        object.add_property("asset_type", json_schema_property::from_enum_values(get_enum_names<asset_type>()));
        object.add_property("placement_radius", json_schema_property::from_type(json_schema_type::number));
        object.add_property("extraction_rate_scalar", json_schema_property::from_type(json_schema_type::number));
        object.add_property("attached_structure_offset",
                            json_schema_property::from_ref(make_json_schema_def_ref("float3")));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
