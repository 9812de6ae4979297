#include "game/simulations/units/physics/unit_tick_transforms.h"

#include "engine/math/quaternion.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"

#include <cmath>

namespace velk
{
    namespace
    {
        // Spherical interpolation along the shorter arc; nearly parallel
        // rotations blend linearly, where the sine of the angle is too small
        // to divide by.
        quaternion slerp(const quaternion& a, const quaternion& b, f32 t)
        {
            quaternion to = b;
            f32 cos_angle = dot(a, b);
            if (cos_angle < 0.f)
            {
                to = {-b.x, -b.y, -b.z, -b.w};
                cos_angle = -cos_angle;
            }
            if (cos_angle > 0.9995f)
            {
                return nlerp(a, to, t);
            }
            const f32 angle = std::acos(cos_angle);
            const f32 sin_angle = std::sin(angle);
            const f32 from_weight = std::sin((1.f - t) * angle) / sin_angle;
            const f32 to_weight = std::sin(t * angle) / sin_angle;
            return {a.x * from_weight + to.x * to_weight, a.y * from_weight + to.y * to_weight,
                    a.z * from_weight + to.z * to_weight, a.w * from_weight + to.w * to_weight};
        }

        // The rotation matrix of a unit quaternion, rows being the rotated
        // axes (the inverse of quaternion::from_rotation).
        float3x3 to_rotation(const quaternion& q)
        {
            const f32 xx = q.x * q.x;
            const f32 yy = q.y * q.y;
            const f32 zz = q.z * q.z;
            const f32 xy = q.x * q.y;
            const f32 xz = q.x * q.z;
            const f32 yz = q.y * q.z;
            const f32 wx = q.w * q.x;
            const f32 wy = q.w * q.y;
            const f32 wz = q.w * q.z;
            return {{1.f - 2.f * (yy + zz), 2.f * (xy + wz), 2.f * (xz - wy)},
                    {2.f * (xy - wz), 1.f - 2.f * (xx + zz), 2.f * (yz + wx)},
                    {2.f * (xz + wy), 2.f * (yz - wx), 1.f - 2.f * (xx + yy)}};
        }
    } // namespace

    void unit_tick_transforms::update_velocity(f32 step_seconds)
    {
        VELK_ASSERT(step_seconds > 0.f);
        basis_velocity = (basis.position - previous_basis.position).to_float3() / step_seconds;
    }

    double3 unit_tick_transforms::get_interpolated_position(f32 fraction) const
    {
        const float3 difference = (basis.position - previous_basis.position).to_float3();
        return previous_basis.position + difference * fraction;
    }

    float3x3 unit_tick_transforms::get_interpolated_orientation(f32 fraction) const
    {
        return to_rotation(
            slerp(quaternion::from_rotation(previous_basis.basis), quaternion::from_rotation(basis.basis), fraction));
    }

    void serialize(serializer& s, unit_tick_transforms& transforms)
    {
        serialize(s, "basis", transforms.basis);
        serialize(s, "previous_basis", transforms.previous_basis);
        serialize_double3(s, "previous_position_after_gravity_well_displacement",
                          transforms.previous_position_after_gravity_well_displacement);
        serialize_finite_float3(s, "basis_velocity", transforms.basis_velocity);
    }

    u32 make_checksum(const unit_tick_transforms& transforms)
    {
        return fletcher32_of(transforms.basis.basis) + make_checksum_double3(transforms.basis.position) +
               fletcher32_of(transforms.previous_basis.basis) +
               make_checksum_double3(transforms.previous_basis.position) +
               make_checksum_double3(transforms.previous_position_after_gravity_well_displacement) +
               fletcher32_of(transforms.basis_velocity);
    }
} // namespace velk
