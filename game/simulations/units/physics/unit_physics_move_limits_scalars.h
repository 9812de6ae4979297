#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;
    class json_schema_property;

    // Scalars on a unit's move limits, 1 leaving a limit as it is; a flight
    // pattern segment may carry a set of them.
    struct unit_physics_move_limits_scalars
    {
        f32 max_linear_speed_scalar = 1.f;
        f32 max_linear_deceleration_scalar = 1.f;
        f32 max_angular_speed_scalar = 1.f;
        f32 max_angular_acceleration_scalar = 1.f;
        f32 max_angular_deceleration_scalar = 1.f;
        f32 strafe_max_linear_speed_scalar = 1.f;
        f32 strafe_max_linear_acceleration_scalar = 1.f;
        f32 max_linear_acceleration_scalar = 1.f;

        friend bool operator==(const unit_physics_move_limits_scalars&,
                               const unit_physics_move_limits_scalars&) = default;
    };

    void serialize(serializer& s, unit_physics_move_limits_scalars& scalars);

    // The object of the eight scalars, each an optional number (1 when left
    // out), for the schemas of the files that carry them.
    json_schema_property make_json_schema_unit_physics_move_limits_scalars();

    // Fletcher-32 of each scalar's bits, position-weighted in field order.
    u32 make_checksum(const unit_physics_move_limits_scalars& scalars);
} // namespace velk
