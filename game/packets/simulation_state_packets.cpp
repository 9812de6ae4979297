#include "game/packets/simulation_state_packets.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void finished_loading_simulation_state_packet::serialize(serializer& s)
    {
        velk::serialize(s, "tick", tick);
        velk::serialize(s, simulation_state);
    }

    void generate_simulation_state_response_packet::serialize(serializer& s)
    {
        velk::serialize(s, simulation_state);
        velk::serialize(s, "queued_tick_on_server", queued_tick_on_server);
    }

    void start_loading_simulation_state_packet::serialize(serializer& s)
    {
        velk::serialize(s, simulation_state);
        velk::serialize(s, "queued_tick_on_server", queued_tick_on_server);
    }
} // namespace velk
