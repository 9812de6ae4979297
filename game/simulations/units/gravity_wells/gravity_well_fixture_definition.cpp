#include "game/simulations/units/gravity_wells/gravity_well_fixture_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, gravity_well_fixture_definition& definition)
    {
        serialize(s, "inner_move_distance", definition.inner_move_distance);
        serialize(s, "axis_rotation_speed", definition.axis_rotation_speed);
        serialize(s, "axis_tilt_angle", definition.axis_tilt_angle);
        serialize_float_with_default(s, "chance_of_retrograde_axis_rotation_direction",
                                     definition.chance_of_retrograde_axis_rotation_direction, 0.f);
        serialize_float_with_default(s, "y_offset", definition.y_offset, 0.f);
        serialize_bool_with_default(s, "is_wormhole", definition.is_wormhole, false);
    }

    u32 make_checksum(const gravity_well_fixture_definition& definition)
    {
        return fletcher32_of(definition.inner_move_distance) + make_checksum(definition.axis_rotation_speed) +
               make_checksum(definition.axis_tilt_angle) +
               fletcher32_of(definition.chance_of_retrograde_axis_rotation_direction) +
               fletcher32_of(definition.y_offset) + (definition.is_wormhole ? 1u : 0u);
    }

    json_schema_property make_json_schema_gravity_well_fixture_definition()
    {
        const auto number_array = [] {
            return json_schema_property::from_items(
                json_schema_items::from_property(json_schema_property::from_type(json_schema_type::number)));
        };
        json_schema_object object;
        object.add_property_with_description_and_required(
            "inner_move_distance", json_schema_property::from_type(json_schema_type::number), "", true);
        object.add_property_with_description_and_required("axis_rotation_speed", number_array(), "", true);
        object.add_property_with_description_and_required("axis_tilt_angle", number_array(), "", true);
        object.add_property("chance_of_retrograde_axis_rotation_direction",
                            json_schema_property::from_type(json_schema_type::number));
        object.add_property("y_offset", json_schema_property::from_type(json_schema_type::number));
        object.add_property("is_wormhole", json_schema_property::from_type(json_schema_type::boolean));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
