#pragma once

#include "engine/math/transform.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/core/galaxy_offset.h"

namespace velk
{
    class unit;

    // What a galaxy position is attached to.
    enum class galaxy_position_kind : u32
    {
        // An offset from the unit.
        unit_offset = 0,
        // A fire point of one of the unit's weapons.
        weapon_fire_point = 1,
    };

    // The attachment point of an effect on a unit; the unit is supplied when
    // the point is resolved.
    struct galaxy_position
    {
        galaxy_position_kind kind = galaxy_position_kind::unit_offset;
        // Of an offset from the unit.
        galaxy_offset offset;
        galaxy_offset_space rotation_space = galaxy_offset_space::global;
        float3x3 rotation;
        // Of a weapon's fire point.
        u8 weapon_index = 0;
        u64 fire_point_index = 0;

        // The point in the world as the unit is drawn in the given render
        // frame: the offset resolved against the unit, or the fire point
        // (muzzle) of the unit's weapon with the turret angles of that frame;
        // the origin for a kind that names no point.
        static double3 resolve(const galaxy_position& position, u32 frame, const unit* unit);

        // The point and its basis relative to a frame given in the unit's own
        // space: the offset and rotation applied to the frame, or the fire
        // point's transform for the weapon's turret angles of the render
        // frame; the origin with the identity basis for a kind that names no
        // point.
        static transform resolve_local(const galaxy_position& position, u32 frame, const unit* unit,
                                       const transform& local_frame);
    };

    // The world rotation of a galaxy position.
    struct unresolved_galaxy_rotation
    {
        // In unit space the rotation times the unit's basis as drawn in the
        // given render frame, in global space the rotation itself; for a fire
        // point the weapon's turret orientation for the unit's orientation
        // and the turret angles of that frame; the identity for a kind that
        // names no rotation.
        static float3x3 resolve(const galaxy_position& position, u32 frame, const unit* unit);
    };
} // namespace velk
