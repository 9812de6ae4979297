#include "game/simulations/units/torpedos/torpedo_data.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, torpedo_data& data)
    {
        serialize_optional(s, "target_destination", data._target_destination);
        serialize(s, "enable_steering_time_offset", data.enable_steering_time_offset);
        serialize(s, "can_retarget", data.can_retarget);
    }
} // namespace velk
