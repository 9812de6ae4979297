#include "game/simulations/units/rendering/unit_rendering_data.h"

#include "game/simulations/units/unit.h"

namespace velk
{
    double3 unit_rendering_data::get_position_at_tick(u32 frame) const
    {
        if (_visible_item_data._update_frame == frame)
        {
            return _visible_item_data._smooth_position;
        }
        return _this_unit->get_position();
    }

    float3x3 unit_rendering_data::get_orientation_at_tick(u32 frame) const
    {
        if (has_orientation_at_tick(frame))
        {
            return _visible_item_data._mesh_transform.rotation;
        }
        return _this_unit->get_transform().basis;
    }
} // namespace velk
