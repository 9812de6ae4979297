#include "game/simulations/flight_patterns/flight_pattern_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/units/physics/unit_physics_move_limits_scalars.h"

#include <fmt/format.h>

namespace velk
{
    flight_pattern_definition::flight_pattern_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void flight_pattern_definition::serialize(serializer& s)
    {
        serialize_vector(s, "segments", segments);
    }

    void flight_pattern_definition::make_checksum(u32& checksum) const
    {
        if (!segments.empty())
        {
            checksum += make_list_checksum(
                segments, [](const flight_pattern_movement& movement) { return velk::make_checksum(movement); });
        }
    }

    void flight_pattern_definition::validate(entity_definition_validation_params& params) const
    {
        if (segments.empty())
        {
            params.add_error(fmt::format("'{}' must be > 0", "segments.size"));
        }
    }

    json_schema flight_pattern_definition::make_json_schema()
    {
        json_schema_object segment;
        for (const char* direction : {"forward", "up", "linear_direction"})
        {
            segment.add_property_with_description_and_required(
                direction, json_schema_property::from_items(json_schema_items::make_float3()), "", true);
        }
        segment.add_property_with_description_and_required(
            "stop_at_goal", json_schema_property::from_type(json_schema_type::boolean), "", true);
        segment.add_property("move_limits_scalars", make_json_schema_unit_physics_move_limits_scalars());

        json_schema schema;
        schema.set_title("Flight Pattern");
        schema.add_property("version", json_schema_property::from_type(json_schema_type::integer));
        schema.add_property_with_description_and_required(
            "segments",
            json_schema_property::from_items(
                json_schema_items::from_property(json_schema_property::from_object(std::move(segment)))),
            "", true);
        return schema;
    }
} // namespace velk
