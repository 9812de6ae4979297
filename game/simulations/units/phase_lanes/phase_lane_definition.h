#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // The phase-lane part of a unit definition: a unit whose definition has
    // it is a phase lane.
    struct phase_lane_definition
    {
        bool is_gravity_well_existence_known_when_other_explored = false;
        f32 unit_group_distance_tolerance = 0.f;
    };

    // "is_gravity_well_existence_known_when_other_explored" and
    // "unit_group_distance_tolerance", both required.
    void serialize(serializer& s, phase_lane_definition& definition);
    // b(the flag) + F(the tolerance).
    u32 make_checksum(const phase_lane_definition& definition);
    json_schema_property make_json_schema_phase_lane_definition();
} // namespace velk
