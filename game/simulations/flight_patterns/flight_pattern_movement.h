#pragma once

#include "engine/math/float3.h"
#include "game/simulations/units/physics/unit_physics_move_limits_scalars.h"

#include <optional>

namespace velk
{
    class serializer;

    // One segment of a flight pattern: the directions to face and to move
    // in, whether to stop at the goal, and optional scalars on the unit's
    // move limits while the segment is flown.
    struct flight_pattern_movement
    {
        float3 forward;
        float3 up;
        float3 linear_direction;
        bool stop_at_goal = true;
        std::optional<unit_physics_move_limits_scalars> move_limits_scalars;
    };

    void serialize(serializer& s, flight_pattern_movement& movement);

    // Fletcher-32 of forward, plus that of up, plus 1 when stopping at the
    // goal, plus that of linear_direction, plus the scalars' checksum when
    // there are any.
    u32 make_checksum(const flight_pattern_movement& movement);
} // namespace velk
