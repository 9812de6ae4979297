#include "game/simulations/core/galaxy_position.h"

#include "engine/utility/assert.h"
#include "game/simulations/core/unresolved_galaxy_offset.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    // Fire points resolve through the unit's weapons once weapons carry their
    // mounts; until then they resolve like a kind that names no point.

    double3 galaxy_position::resolve(const galaxy_position& position, u32 frame, const unit* unit)
    {
        switch (position.kind)
        {
        case galaxy_position_kind::unit_offset:
            return unresolved_galaxy_offset::resolve_for_frame(position.offset, frame, unit);
        case galaxy_position_kind::weapon_fire_point:
            break;
        }
        return {};
    }

    transform galaxy_position::resolve_local(const galaxy_position& position, u32, const unit*,
                                             const transform& local_frame)
    {
        switch (position.kind)
        {
        case galaxy_position_kind::unit_offset:
            return {local_frame.position + galaxy_offset::to_global(position.offset, local_frame.rotation),
                    position.rotation_space == galaxy_offset_space::unit ? position.rotation * local_frame.rotation
                                                                         : position.rotation};
        case galaxy_position_kind::weapon_fire_point:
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
            break;
        }
        return {};
    }
} // namespace velk
