#include "game/simulations/weapons/weapon.h"

#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serializer.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    void weapon::serialize(serializer& s)
    {
        serialize_finite(s, "range", range);
        if (s.is_reading() && range < 0.f)
        {
            s.get_reader().add_error(fmt::format("range must be >= 0. value={}", range));
            range = 0.f;
        }
    }

    void weapon::make_checksum(u32& checksum, checksum_trace*) const
    {
        checksum += fletcher32_of(range);
    }

    float3x3 weapon::get_yawed_mount_basis(f32 yaw) const
    {
        return mount_basis * float3x3::make_rotation_axis_angle(mount_basis.r1, yaw);
    }

    float3x3 weapon::compute_turret_orientation(const weapon& weapon, const float3x3& unit_orientation, f32 yaw,
                                                f32 pitch)
    {
        const float3x3 yawed = weapon.get_yawed_mount_basis(yaw);
        const float3x3 pitched = yawed * float3x3::make_rotation_axis_angle(yawed.r0, pitch);
        return pitched * unit_orientation;
    }

    weapon_yaw_pitch weapon::get_yaw_pitch_at_tick(u32 frame) const
    {
        if (rendering_data._smooth_yaw_pitch_frame == frame)
        {
            return {rendering_data.smoothed_yaw, rendering_data.smoothed_pitch};
        }
        return yaw_pitch;
    }

    transform weapon::get_muzzle_transform(const transform& frame, weapon_yaw_pitch angles, u64 muzzle_index) const
    {
        const float3& muzzle_offset = rendering_data._muzzle_offsets[muzzle_index];
        const float3x3 turret = compute_turret_orientation(*this, frame.rotation, angles.yaw, angles.pitch);
        switch (turret_type)
        {
        case weapon_turret_type::none:
            return {frame.position + muzzle_offset * frame.rotation, turret};
        case weapon_turret_type::gimbal:
            return {frame.position + rendering_data.turret_position * frame.rotation + muzzle_offset * turret, turret};
        case weapon_turret_type::biaxial: {
            const float3x3 base = get_yawed_mount_basis(angles.yaw) * frame.rotation;
            return {frame.position + rendering_data.turret_position * frame.rotation +
                        rendering_data.barrel_position * base + muzzle_offset * turret,
                    turret};
        }
        case weapon_turret_type::count:
            break;
        }
        VELK_ASSERT(false);
        return {};
    }

    double3 weapon::get_muzzle_position(const unit& unit, u32 frame, u64 muzzle_index) const
    {
        const unit_rendering_data& unit_rendering = unit.get_rendering_data();
        const double3 position = unit_rendering.get_position_at_tick(frame);
        // Offsets are summed in single precision and added to the unit's
        // position in double precision.
        const transform local = get_muzzle_transform({{}, unit_rendering.get_orientation_at_tick(frame)},
                                                     get_yaw_pitch_at_tick(frame), muzzle_index);
        return position + local.position;
    }
} // namespace velk
