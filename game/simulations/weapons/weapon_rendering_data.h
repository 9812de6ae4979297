#pragma once

#include "engine/collections/inplace_growable_vector.h"
#include "engine/math/float3.h"
#include "engine/utility/integer_types.h"

#include <limits>

namespace velk
{
    // Where a weapon's turret and muzzles sit on its unit's mesh, and the
    // turret angles smoothed for one render frame. The simulation never
    // reads it; the client fills it from the unit's skin.
    struct weapon_rendering_data
    {
        static constexpr u32 no_frame = std::numeric_limits<u32>::max();

        // The mesh point the mount sits on, in unit space.
        float3 turret_position;
        // The barrel's pivot on the base of a biaxial turret, in the base's space.
        float3 barrel_position;
        // Unit-space positions for a weapon without turret, else positions in
        // the turret's frame (gimbal) or the barrel's frame (biaxial).
        inplace_growable_vector<float3, 1> _muzzle_offsets;
        // The render frame the smoothed angles belong to.
        u32 _smooth_yaw_pitch_frame = no_frame;
        f32 smoothed_yaw = 0.f;
        f32 smoothed_pitch = 0.f;
    };
} // namespace velk
