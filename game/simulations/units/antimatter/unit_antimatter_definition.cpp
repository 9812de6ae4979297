#include "game/simulations/units/antimatter/unit_antimatter_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, unit_antimatter_definition& definition)
    {
        serialize(s, "prerequisites", definition.prerequisites);
        serialize_float_with_default(s, "max_antimatter", definition.max_antimatter, 0.f);
        serialize_float_with_default(s, "antimatter_restore_rate", definition.antimatter_restore_rate, 0.f);
    }

    u32 make_checksum(const unit_antimatter_definition& definition)
    {
        return make_checksum(definition.prerequisites) + fletcher32_of(definition.max_antimatter) +
               fletcher32_of(definition.antimatter_restore_rate);
    }

    json_schema_property make_json_schema_unit_antimatter_definition()
    {
        json_schema_object object;
        object.add_property("prerequisites", make_json_schema_research_prerequisites());
        object.add_property("max_antimatter", json_schema_property::from_type(json_schema_type::number));
        object.add_property("antimatter_restore_rate", json_schema_property::from_type(json_schema_type::number));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
