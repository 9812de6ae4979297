#pragma once

#include "engine/io/byte_buffer.h"
#include "engine/utility/integer_types.h"
#include "game/packets/packet_id.h"
#include "game/packets/packet_pool.h"

namespace velk
{
    struct packet_drop_counter;
    struct simulation_serializer_params;

    // Reads one message into a packet made by the owner's pool. The message
    // comes from a peer: anything that is not a whole, well-formed packet of
    // a type meant for this side (too short, an unknown id, the wrong
    // direction, a reader error or a read past the end, a bad compressed
    // header, a declared size over the limit or other than the data holds, a
    // malformed aggregate part) is dropped with a warning and counted, and
    // never reaches a handler.
    class packet_reader
    {
      public:
        // Accepts packets of the given direction and aggregate packets.
        packet_reader(simulation_serializer_params* params, packet_pool& pool, byte_buffer& decompression_buffer,
                      packet_direction accepted_direction, packet_drop_counter& drops);

        packet_reader(const packet_reader&) = delete;
        packet_reader& operator=(const packet_reader&) = delete;

        // The packet, or an empty handle when the message was dropped.
        packet_ptr read_packet(const u8* data, u64 data_size);

      private:
        packet_ptr read_fields(packet_id id, const u8* fields, u64 fields_size, u64 first_bit);

        simulation_serializer_params* _params;
        packet_pool& _pool;
        byte_buffer& _decompression_buffer;
        packet_direction _accepted_direction;
        packet_drop_counter& _drops;
    };
} // namespace velk
