#include "game/simulations/buffs/time_action_execution_state.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize_time_action_execution_state(serializer& s, time_action_execution_state& state)
    {
        serialize(s, "time_action_execution_interval_count", state._time_action_execution_interval_count, true);
    }
} // namespace velk
