#pragma once

#include "engine/collections/inplace_vector.h"
#include "engine/math/float3.h"

namespace velk
{
    // The times at which a projectile of the given speed, leaving
    // shooter_position now, can meet a target that moves from target_position
    // with constant velocity: 0 when they are in the same place, else none,
    // one or two times, negative ones included (callers pick). A projectile
    // exactly as fast as the target gives none.
    inplace_vector<f32, 2> solve_intercept_times(const float3& shooter_position, f32 projectile_speed,
                                                 const float3& target_position, const float3& target_velocity);
} // namespace velk
