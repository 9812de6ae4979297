#pragma once

#include "engine/math/float3x3.h"
#include "engine/math/transform.h"
#include "game/simulations/core/double3.h"
#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/weapons/weapon_definition.h"
#include "game/simulations/weapons/weapon_rendering_data.h"
#include "game/simulations/weapons/weapon_turret_type.h"

#include <vector>

namespace velk
{
    class unit;

    class simulation;

    // A shot the weapon queued for later.
    struct weapon_fire_request
    {
        // Simulated seconds.
        f64 fire_time = 0.0;
        entity_id target_unit_id;
        f32 distance_to_target = 0.f;
    };

    // The yaw and pitch of a turret, in radians relative to its mount.
    struct weapon_yaw_pitch
    {
        f32 yaw = 0.f;
        f32 pitch = 0.f;
    };

    // A weapon mounted on a unit: so far where it sits and how its turret
    // turns, which places its fire points; targeting and firing come with
    // its own subsystem.
    class weapon final : public definition_entity<weapon_definition>
    {
      public:
        using definition_entity::definition_entity;

        // The turret's orientation: Y = B x R(row 1 of B, yaw), P = Y x R(row
        // 0 of Y, pitch), the result P x U, with B the mount's basis and U the
        // unit's orientation.
        static float3x3 compute_turret_orientation(const weapon& weapon, const float3x3& unit_orientation, f32 yaw,
                                                   f32 pitch);

        // The angles the turret is drawn with in the render frame: the
        // smoothed ones when they belong to that frame, else the simulation's.
        weapon_yaw_pitch get_yaw_pitch_at_tick(u32 frame) const;

        // The world position of a muzzle as the unit is drawn in the render
        // frame. A muzzle index outside the muzzles asserts "i < _size".
        double3 get_muzzle_position(const unit& unit, u32 frame, u64 muzzle_index) const;

        // The transform of a muzzle relative to a frame (position p, basis U)
        // for the angles, by the turret type: without turret the gimbal's
        // orientation at p + m x U; a gimbal at p + t x U + m x T; a biaxial
        // turret at p + t x U + b x Y + m x T, with Y the base's orientation.
        transform get_muzzle_transform(const transform& frame, weapon_yaw_pitch angles, u64 muzzle_index) const;

        // "range" (the rest of the weapon's state comes with the weapons).
        void serialize(serializer& s) override;
        // F(range).
        void make_checksum(u32& checksum, checksum_trace* trace) const override;

        // The weapon's per-run update (targeting comes with the weapons).
        void update(simulation&, f32) {}
        // Fires at the target.
        void fire_at(simulation&, unit&, f32) {}

        // The unit the weapon is mounted on.
        unit* owner_unit = nullptr;
        // How far the weapon reaches, in world units from surface to
        // surface, with its modifiers applied; never negative.
        f32 range = 0.f;
        // The shots queued for later, in the order they were queued.
        std::vector<weapon_fire_request> fire_at_target_requests;

        // The mount's basis on the unit, from forward and up.
        float3x3 mount_basis;
        weapon_turret_type turret_type = weapon_turret_type::none;
        // The simulation's turret angles.
        weapon_yaw_pitch yaw_pitch;
        weapon_rendering_data rendering_data;

      private:
        // B x R(row 1 of B, yaw): the mount turned in yaw.
        float3x3 get_yawed_mount_basis(f32 yaw) const;
    };
} // namespace velk
