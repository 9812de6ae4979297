#include "game/simulations/units/gravity_wells/gravity_well_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, gravity_well_definition& definition)
    {
        serialize(s, "gravity_well_jump_node_radius", definition.gravity_well_jump_node_radius);
        serialize(s, "gravity_well_outer_move_area_distance", definition.gravity_well_outer_move_area_distance);
        serialize(s, "gravity_well_vertical_plane_max_distance", definition.gravity_well_vertical_plane_max_distance);
        serialize(s, "gravity_well_vertical_plane_return_distance",
                  definition.gravity_well_vertical_plane_return_distance);
        serialize(s, "min_gravity_well_inner_move_area_distance", definition.min_gravity_well_inner_move_area_distance);
    }

    u32 make_checksum(const gravity_well_definition& definition)
    {
        return fletcher32_of(definition.gravity_well_jump_node_radius) +
               fletcher32_of(definition.gravity_well_outer_move_area_distance) +
               fletcher32_of(definition.gravity_well_vertical_plane_max_distance) +
               fletcher32_of(definition.gravity_well_vertical_plane_return_distance) +
               fletcher32_of(definition.min_gravity_well_inner_move_area_distance);
    }

    json_schema_property make_json_schema_gravity_well_definition()
    {
        json_schema_object object;
        for (const char* key :
             {"gravity_well_jump_node_radius", "gravity_well_outer_move_area_distance",
              "gravity_well_vertical_plane_max_distance", "gravity_well_vertical_plane_return_distance",
              "min_gravity_well_inner_move_area_distance"})
        {
            object.add_property_with_description_and_required(
                key, json_schema_property::from_type(json_schema_type::number), "", true);
        }
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
