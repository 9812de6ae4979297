#pragma once

#include "game/packets/packet.h"
#include "game/packets/packet_byte_block.h"
#include "game/simulations/time/simulation_tick.h"

namespace velk
{
    // The packets that carry a simulation's state; they always travel
    // compressed. A packet built for sending refers to the state bytes; a
    // packet that was read owns them. The checksum, the queued commands and
    // the remaining ids join their fields with the types they are made of.

    class finished_loading_simulation_state_packet final
        : public basic_packet<packet_id::finished_loading_simulation_state>
    {
      public:
        void serialize(serializer& s) override;

        simulation_tick tick;
        packet_byte_block simulation_state;
    };

    class generate_simulation_state_response_packet final
        : public basic_packet<packet_id::generate_simulation_state_response>
    {
      public:
        void serialize(serializer& s) override;

        packet_byte_block simulation_state;
        simulation_tick queued_tick_on_server;
    };

    class start_loading_simulation_state_packet final : public basic_packet<packet_id::start_loading_simulation_state>
    {
      public:
        void serialize(serializer& s) override;

        packet_byte_block simulation_state;
        simulation_tick queued_tick_on_server;
    };
} // namespace velk
