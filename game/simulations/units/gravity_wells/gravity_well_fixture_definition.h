#pragma once

#include "engine/utility/float_range.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // The fixture part of a unit definition: the unit sits in a gravity well
    // as a fixture (a star, a planet) and spins about a tilted axis.
    struct gravity_well_fixture_definition
    {
        f32 inner_move_distance = 0.f;
        // Degrees per second.
        float_range axis_rotation_speed;
        // Degrees.
        float_range axis_tilt_angle;
        f32 chance_of_retrograde_axis_rotation_direction = 0.f;
        f32 y_offset = 0.f;
        bool is_wormhole = false;
    };

    // "inner_move_distance", "axis_rotation_speed", "axis_tilt_angle"
    // (required), then "chance_of_retrograde_axis_rotation_direction",
    // "y_offset" (default 0) and "is_wormhole" (default false).
    void serialize(serializer& s, gravity_well_fixture_definition& definition);
    // F(inner_move_distance), the two range checksums, F of the chance and of
    // the offset, b(is_wormhole).
    u32 make_checksum(const gravity_well_fixture_definition& definition);
    json_schema_property make_json_schema_gravity_well_fixture_definition();
} // namespace velk
