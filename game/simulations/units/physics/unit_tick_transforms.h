#pragma once

#include "game/simulations/core/galaxy_transform.h"

namespace velk
{
    // Where a unit was at the previous tick and is at the current one.
    struct unit_tick_transforms
    {
        // The transform before the last step.
        galaxy_transform previous_basis;
        // The previous position moved by the step's gravity-well displacement.
        double3 previous_position_after_gravity_well_displacement;
        // The current transform.
        galaxy_transform basis;
        float3 basis_velocity;
    };
} // namespace velk
