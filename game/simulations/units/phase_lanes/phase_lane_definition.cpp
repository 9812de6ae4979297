#include "game/simulations/units/phase_lanes/phase_lane_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, phase_lane_definition& definition)
    {
        serialize(s, "is_gravity_well_existence_known_when_other_explored",
                  definition.is_gravity_well_existence_known_when_other_explored);
        serialize(s, "unit_group_distance_tolerance", definition.unit_group_distance_tolerance);
    }

    u32 make_checksum(const phase_lane_definition& definition)
    {
        return (definition.is_gravity_well_existence_known_when_other_explored ? 1u : 0u) +
               fletcher32_of(definition.unit_group_distance_tolerance);
    }

    json_schema_property make_json_schema_phase_lane_definition()
    {
        json_schema_object object;
        object.add_property_with_description_and_required("is_gravity_well_existence_known_when_other_explored",
                                                          json_schema_property::from_type(json_schema_type::boolean),
                                                          "", true);
        object.add_property_with_description_and_required(
            "unit_group_distance_tolerance", json_schema_property::from_type(json_schema_type::number), "", true);
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
