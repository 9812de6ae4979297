#include "game/simulations/units/physics/unit_physics_rigid_body.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/strings/to_string.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, unit_physics_rigid_body& body)
    {
        serialize_finite_float3(s, "force", body.force);
        serialize_finite_float3(s, "linear_acceleration", body.linear_acceleration);
        serialize_finite_float3(s, "linear_velocity", body.linear_velocity);
        serialize_finite(s, "linear_speed", body.linear_speed);
        serialize_finite_float3(s, "torque", body.torque);
        serialize_finite_float3(s, "angular_acceleration", body.angular_acceleration);
        serialize_finite_float3(s, "angular_velocity", body.angular_velocity);
        serialize_finite(s, "angular_speed", body.angular_speed);
    }

    u32 make_checksum(const unit_physics_rigid_body& body)
    {
        return fletcher32_of(body.force) + fletcher32_of(body.linear_acceleration) +
               fletcher32_of(body.linear_velocity) + fletcher32_of(body.linear_speed) + fletcher32_of(body.torque) +
               fletcher32_of(body.angular_acceleration) + fletcher32_of(body.angular_velocity) +
               fletcher32_of(body.angular_speed);
    }

    void update_rotation_from_angular_velocity(f32 time_elapsed, const float3& angular_velocity, f32 angular_speed,
                                               float3x3& rotation)
    {
        if (!(angular_speed > 0.f))
        {
            return;
        }
        const float3 turn = angular_velocity * time_elapsed;
        const f32 turn_angle = length(turn);
        if (!(turn_angle > 1e-6f))
        {
            return;
        }
        float3x3 turned = rotation * float3x3::make_rotation_axis_angle(turn / turn_angle, turn_angle);
        const float3x3 unnormalized = turned;
        if (turned.try_orthonormalize())
        {
            rotation = turned;
            return;
        }
        const to_string_params params;
        VELK_ALERT("update_rotation_from_angular_velocity failed to normalize. angular_speed={} , old_rotation={} , "
                   "new_rotation={}",
                   angular_speed, rotation.to_string(params), unnormalized.to_string(params));
    }
} // namespace velk
