#pragma once

#include "engine/math/float3.h"
#include "engine/math/float3x3.h"
#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;

    // The motion of a unit that physics moves. The body has no mass: force
    // and torque are accelerations, gathered during a step and cleared by
    // its integration. Angular values are about the unit's own axes.
    struct unit_physics_rigid_body
    {
        float3 force;
        float3 linear_acceleration;
        float3 linear_velocity;
        f32 linear_speed = 0.f;
        float3 torque;
        float3 angular_acceleration;
        float3 angular_velocity;
        f32 angular_speed = 0.f;

        friend bool operator==(const unit_physics_rigid_body&, const unit_physics_rigid_body&) = default;
    };

    // "force", "linear_acceleration", "linear_velocity", "linear_speed",
    // "torque", "angular_acceleration", "angular_velocity", "angular_speed";
    // what is not finite is a reader error.
    void serialize(serializer& s, unit_physics_rigid_body& body);

    // The Fletcher-32 of each member (float3s over their six words), summed.
    u32 make_checksum(const unit_physics_rigid_body& body);

    // Turns the rotation by the angular velocity over the time, in the
    // unit's own frame, and orthonormalizes it; a rotation that cannot be
    // orthonormalized is kept and reported through the alert handler.
    void update_rotation_from_angular_velocity(f32 time_elapsed, const float3& angular_velocity, f32 angular_speed,
                                               float3x3& rotation);
} // namespace velk
