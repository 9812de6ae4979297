#pragma once

#include "engine/math/bounding_box.h"
#include "game/simulations/units/spatial/unit_spatial_data.h"

#include <optional>

namespace velk
{
    // The box the debug drawing shows for one of a unit's axis-aligned boxes:
    // its centre and half sizes relative to the origin (the unit's position),
    // in single precision. None for a box without positive half sizes on
    // every axis (a unit of radius 0 has a point box and an empty projected
    // one; validation only reports such a unit).
    inline std::optional<bounding_box> make_box_from_aabb(const spatial_aabb& aabb, const double3& origin)
    {
        const float3 low = (aabb.min_vertex - origin).to_float3();
        const float3 high = (aabb.max_vertex - origin).to_float3();
        const bounding_box box{(low + high) * 0.5f, (high - low) * 0.5f};
        if (!(box.extents.x > 0.f) || !(box.extents.y > 0.f) || !(box.extents.z > 0.f))
        {
            return std::nullopt;
        }
        return box;
    }
} // namespace velk
