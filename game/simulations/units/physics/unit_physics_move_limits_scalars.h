#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <string_view>

namespace velk
{
    class serializer;
    class json_schema_property;

    // Multipliers on a unit's move limits, 1 leaving a limit as it is; a move
    // segment, an attack pattern or a flight-pattern movement may carry a set.
    struct unit_physics_move_limits_scalars
    {
        f32 max_linear_speed_scalar = 1.f;
        f32 max_linear_acceleration_scalar = 1.f;
        f32 max_linear_deceleration_scalar = 1.f;
        f32 max_angular_speed_scalar = 1.f;
        f32 max_angular_acceleration_scalar = 1.f;
        f32 max_angular_deceleration_scalar = 1.f;
        f32 strafe_max_linear_speed_scalar = 1.f;
        f32 strafe_max_linear_acceleration_scalar = 1.f;

        friend bool operator==(const unit_physics_move_limits_scalars&,
                               const unit_physics_move_limits_scalars&) = default;
    };

    // A finite float that is always written; reading a missing key keeps the
    // value, or sets the missing value when one is given. What is not finite
    // is a reader error.
    void serialize_float_kept_when_missing(serializer& s, std::string_view key, f32& value,
                                           std::optional<f32> missing_value);

    // The eight scalars in field order. The three linear ones keep their
    // value when their key is missing, the three angular ones read 0 then,
    // and the two strafe ones default to 1 and are left out when 1.
    void serialize(serializer& s, unit_physics_move_limits_scalars& scalars);

    // The first six as required numbers, the two strafe ones as optional
    // numbers of at least 1.
    json_schema_property make_json_schema_unit_physics_move_limits_scalars();

    // The plain sum of the Fletcher-32 of each scalar.
    u32 make_checksum(const unit_physics_move_limits_scalars& scalars);
} // namespace velk
