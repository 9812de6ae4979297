#pragma once

#include "engine/math/float3x3.h"
#include "game/simulations/core/double3.h"

namespace velk
{
    // A box in the galaxy: its centre lies at centre_offset (in the box's
    // axes) from the position.
    struct galaxy_box
    {
        double3 position;
        float3x3 basis;
        float3 center_offset;
        float3 half_extents;
    };

    struct galaxy_sphere
    {
        double3 center;
        f32 radius = 0.f;
    };

    // The gap between the sphere and the box, negative when the sphere
    // reaches into it. The box is approximated by the distance from its
    // centre to its surface along the direction to the sphere.
    f32 get_box_sphere_separation(const galaxy_box& box, const galaxy_sphere& sphere);
} // namespace velk
