#pragma once

#include "engine/math/float3.h"
#include "engine/math/float3x3.h"
#include "engine/math/transform.h"

namespace velk
{
    // A point fixed to a unit in the world: the local orientation turned by
    // the unit's basis, the local position carried by it and moved to the
    // unit's position.
    transform make_world_transform(const transform& world, const float3& local_position,
                                   const float3x3& local_orientation);
} // namespace velk
