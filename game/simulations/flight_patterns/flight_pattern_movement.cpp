#include "game/simulations/flight_patterns/flight_pattern_movement.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, flight_pattern_movement& movement)
    {
        serialize_float3(s, "forward", movement.forward);
        serialize_float3(s, "up", movement.up);
        serialize_float3(s, "linear_direction", movement.linear_direction);
        serialize(s, "stop_at_goal", movement.stop_at_goal);
        serialize_optional(s, "move_limits_scalars", movement.move_limits_scalars);
    }

    u32 make_checksum(const flight_pattern_movement& movement)
    {
        u32 checksum = fletcher32_of(movement.forward);
        checksum += fletcher32_of(movement.up);
        if (movement.stop_at_goal)
        {
            checksum += 1;
        }
        checksum += fletcher32_of(movement.linear_direction);
        if (movement.move_limits_scalars.has_value())
        {
            checksum += make_checksum(*movement.move_limits_scalars);
        }
        return checksum;
    }
} // namespace velk
