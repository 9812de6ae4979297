#include "game/simulations/units/notifications/ship_notifications_state.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, ship_notifications_state& state)
    {
        begin_fixed_size_array(s, "last_notification_ticks", state.last_notification_ticks.size(), true);
        for (simulation_tick& tick : state.last_notification_ticks)
        {
            serialize_raw_id_element(s, tick);
        }
        end_array(s);
    }
} // namespace velk
