#pragma once

#include "engine/math/float3.h"
#include "game/simulations/core/destination.h"

#include <optional>
#include <vector>

namespace velk
{
    class simulation;
    class unit;
    struct capsule;

    // Where a unit flies to go round its gravity well's primary fixture: a
    // point beside the fixture (relative to it), and whether the move's own
    // destination lies inside the fixture, which pauses the normal segments.
    struct collision_avoidance_result
    {
        std::optional<destination> avoidance_destination;
        bool is_inside = false;
    };

    // Every listed unit's detour around its well's primary fixture: in
    // parallel (each unit writes only its own move) or in list order.
    void update_all_units_collision_avoidance(simulation& simulation, const std::vector<unit*>& units,
                                              bool is_parallel);

    // One unit: a go-to-position goal whose straight path (its destination
    // capsule) runs into the primary fixture starts or refreshes a detour;
    // a detour made from a capsule and fixture still within a quarter of the
    // unit's radius and 10 degrees of the current ones is kept even once the
    // path comes clear. Anything else ends the detour. A destination inside
    // the fixture pauses the normal segments and records, when the pause
    // begins, where the current segment was going.
    void update_unit_collision_avoidance(simulation& simulation, unit& mover);

    // The detour point: beside the fixture on the cheaper side (the first
    // side on a tie) when the destination lies beyond it, else the
    // destination itself, moved out of the fixture when it lies inside.
    // Empty when the remaining path is within the arrival tolerance or the
    // unit sits on the fixture's centre.
    collision_avoidance_result find_collision_avoidance_destination(const unit& mover, unit& fixture,
                                                                    const capsule& destination_capsule);

    // The estimated seconds to turn toward the point, fly there, turn again
    // and fly on to the end: the two angles over the maximum angular speed
    // plus the two lengths over the maximum linear speed.
    f32 get_collision_avoidance_point_cost(const unit& mover, const float3& start, const float3& point,
                                           const float3& end);
} // namespace velk
