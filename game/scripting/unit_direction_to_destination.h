#pragma once

#include "engine/math/float3.h"

namespace velk
{
    class unit;
    struct destination;

    // The direction in which the unit heads for the destination: the unit
    // vector from the unit's position to the destination's, or the unit's
    // own forward axis without a target or when the two points (nearly)
    // coincide. (The origin at the unit's first order's destination comes
    // with the orders' destinations.)
    float3 get_unit_direction_to_destination(const unit& heading, const destination& target);
} // namespace velk
