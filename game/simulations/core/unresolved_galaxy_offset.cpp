#include "game/simulations/core/unresolved_galaxy_offset.h"

#include "engine/utility/assert.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    double3 unresolved_galaxy_offset::resolve(f32 tick_fraction) const
    {
        if (!VELK_CHECK(unit != nullptr))
        {
            return {};
        }
        const unit_tick_transforms& transforms = unit->get_tick_transforms();
        return galaxy_offset::apply(offset, transforms.get_interpolated_position(tick_fraction),
                                    transforms.get_interpolated_orientation(tick_fraction));
    }

    double3 unresolved_galaxy_offset::resolve_for_frame(const galaxy_offset& offset, u32 frame, const velk::unit* unit)
    {
        if (!VELK_CHECK(unit != nullptr))
        {
            return {};
        }
        const unit_rendering_data& rendering_data = unit->get_rendering_data();
        const double3 position = rendering_data.get_position_at_tick(frame);
        const float3x3 basis = rendering_data.get_orientation_at_tick(frame);
        return galaxy_offset::apply(offset, position, basis);
    }
} // namespace velk
