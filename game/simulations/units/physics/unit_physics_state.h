#pragma once

#include "engine/math/float3.h"
#include "engine/math/float3x3.h"
#include "game/simulations/core/double3.h"

namespace velk
{
    // A unit's whole physical state at one tick.
    struct unit_physics_state
    {
        double3 position;
        float3x3 orientation;
        float3 linear_velocity;
        float3 angular_velocity;

        friend bool operator==(const unit_physics_state&, const unit_physics_state&) = default;
    };
} // namespace velk
