#pragma once

#include "engine/math/angle.h"
#include "engine/utility/integer_types.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // The hyperspace part of a unit definition: a unit whose definition has
    // it can travel along phase lanes.
    struct unit_hyperspace_definition
    {
        f32 speed = 0.f;
        f32 speed_between_stars = 0.f;
        // Seconds.
        f32 charge_time = 0.f;
        f32 charge_time_variance = 0.f;
        angle min_charge_angle;
        angle max_charge_angle;
        bool can_hyperspace_enabled_by_default = true;
    };

    // The four floats (plain), the two angles in degrees (missing: 0) and
    // "can_hyperspace_enabled_by_default" (default true).
    void serialize(serializer& s, unit_hyperspace_definition& definition);
    // F of the four floats and of the two angles in radians, b(the flag).
    u32 make_checksum(const unit_hyperspace_definition& definition);
    json_schema_property make_json_schema_unit_hyperspace_definition();
} // namespace velk
