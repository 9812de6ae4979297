#include "game/simulations/units/providers/unit_research_provider_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, unit_research_provider_definition& definition)
    {
        begin_object(s, "provided_research_points");
        serialize_float_with_default(s, "civilian", definition.provided_research_points[0], 0.f);
        serialize_float_with_default(s, "military", definition.provided_research_points[1], 0.f);
        end_object(s);
    }

    u32 make_checksum(const unit_research_provider_definition& definition)
    {
        return make_list_checksum(definition.provided_research_points,
                                  [](f32 points) { return fletcher32_of(points); });
    }

    json_schema_property make_json_schema_unit_research_provider_definition()
    {
        json_schema_object points;
        points.add_property("civilian", json_schema_property::from_type(json_schema_type::number));
        points.add_property("military", json_schema_property::from_type(json_schema_type::number));
        json_schema_object object;
        object.add_property_with_description_and_required(
            "provided_research_points", json_schema_property::from_object(std::move(points)), "", true);
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
