#include "game/scripting/unit_direction_to_destination.h"

#include "game/simulations/core/destination.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    float3 get_unit_direction_to_destination(const unit& heading, const destination& target)
    {
        const float3 forward = heading.get_transform().basis.r2;
        if (!target.has_value())
        {
            return forward;
        }
        const float3 offset = (target.get_position() - heading.get_position()).to_float3();
        const f32 length = velk::length(offset);
        if (length > 1e-6f)
        {
            return {offset.x / length, offset.y / length, offset.z / length};
        }
        return forward;
    }
} // namespace velk
