#pragma once

#include "game/simulations/units/physics/unit_tick_transforms.h"

namespace velk
{
    // The transforms of a unit that physics does not move.
    struct unit_without_physics_data
    {
        unit_tick_transforms transforms;
        float3 gravity_well_displacement;
    };
} // namespace velk
