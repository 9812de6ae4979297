#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // The gravity-well part of a unit definition: the distances that shape
    // the well's move areas and jump nodes. A new part holds -1 in each
    // until they are read.
    struct gravity_well_definition
    {
        f32 gravity_well_jump_node_radius = -1.f;
        f32 gravity_well_outer_move_area_distance = -1.f;
        f32 gravity_well_vertical_plane_max_distance = -1.f;
        f32 gravity_well_vertical_plane_return_distance = -1.f;
        f32 min_gravity_well_inner_move_area_distance = -1.f;
    };

    // The five distances, each a required number, in field order.
    void serialize(serializer& s, gravity_well_definition& definition);
    // F of each distance.
    u32 make_checksum(const gravity_well_definition& definition);
    json_schema_property make_json_schema_gravity_well_definition();
} // namespace velk
