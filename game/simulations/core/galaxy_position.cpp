#include "game/simulations/core/galaxy_position.h"

#include "engine/utility/assert.h"
#include "game/simulations/core/unresolved_galaxy_offset.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/weapons/weapon.h"

namespace velk
{
    namespace
    {
        // The weapon whose fire point the position names; none (after a
        // report) without a unit or for an index that is not one of its weapons.
        const weapon* find_fire_point_weapon(const galaxy_position& position, const unit* unit)
        {
            if (!VELK_CHECK(unit != nullptr))
            {
                return nullptr;
            }
            return unit->get_weapons().get_weapon(position.weapon_index);
        }
    } // namespace

    double3 galaxy_position::resolve(const galaxy_position& position, u32 frame, const unit* unit)
    {
        switch (position.kind)
        {
        case galaxy_position_kind::unit_offset:
            return unresolved_galaxy_offset::resolve_for_frame(position.offset, frame, unit);
        case galaxy_position_kind::weapon_fire_point:
            if (const weapon* fire_point_weapon = find_fire_point_weapon(position, unit))
            {
                return fire_point_weapon->get_muzzle_position(*unit, frame, position.fire_point_index);
            }
            break;
        }
        return {};
    }

    transform galaxy_position::resolve_local(const galaxy_position& position, u32 frame, const unit* unit,
                                             const transform& local_frame)
    {
        switch (position.kind)
        {
        case galaxy_position_kind::unit_offset:
            return {local_frame.position + galaxy_offset::to_global(position.offset, local_frame.rotation),
                    position.rotation_space == galaxy_offset_space::unit ? position.rotation * local_frame.rotation
                                                                         : position.rotation};
        case galaxy_position_kind::weapon_fire_point:
            if (const weapon* fire_point_weapon = find_fire_point_weapon(position, unit))
            {
                return fire_point_weapon->get_muzzle_transform(
                    local_frame, fire_point_weapon->get_yaw_pitch_at_tick(frame), position.fire_point_index);
            }
            break;
        }
        return {};
    }

    float3x3 unresolved_galaxy_rotation::resolve(const galaxy_position& position, u32 frame, const unit* unit)
    {
        if (!VELK_CHECK(unit != nullptr))
        {
            return {};
        }
        switch (position.kind)
        {
        case galaxy_position_kind::unit_offset:
            if (position.rotation_space == galaxy_offset_space::unit)
            {
                return position.rotation * unit->get_rendering_data().get_orientation_at_tick(frame);
            }
            return position.rotation;
        case galaxy_position_kind::weapon_fire_point:
            if (const weapon* fire_point_weapon = find_fire_point_weapon(position, unit))
            {
                const weapon_yaw_pitch angles = fire_point_weapon->get_yaw_pitch_at_tick(frame);
                return weapon::compute_turret_orientation(*fire_point_weapon,
                                                          unit->get_rendering_data().get_orientation_at_tick(frame),
                                                          angles.yaw, angles.pitch);
            }
            break;
        }
        return {};
    }
} // namespace velk
