// The packet reader over messages from a peer, with the joining of aggregate
// parts. The first byte picks the receiving side (even: the server, odd: a
// client); the rest is a sequence of messages, each a 32-bit little-endian
// length and that many bytes.
#include "game/packets/aggregate_packet.h"
#include "game/packets/packet_buffers.h"
#include "game/packets/packet_drop_counter.h"
#include "game/packets/packet_pool.h"
#include "game/packets/packet_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    // The buffers and the pool live as long as a networking object does.
    static velk::packet_pool pool(100);
    static velk::packet_buffers buffers;
    velk::packet_drop_counter drops;
    velk::aggregate_parts_list parts;
    const velk::packet_direction accepted =
        data[0] % 2 == 0 ? velk::packet_direction::client_to_server : velk::packet_direction::server_to_client;
    velk::packet_reader reader(nullptr, pool, buffers.decompression_buffer, accepted, drops);

    std::size_t offset = 1;
    while (offset + 4 <= size)
    {
        std::uint32_t length = 0;
        std::memcpy(&length, data + offset, 4);
        offset += 4;
        const std::size_t message_size = std::min<std::size_t>(length, size - offset);
        velk::packet_ptr read = reader.read_packet(data + offset, message_size);
        offset += message_size;
        if (read != nullptr && read->get_id() == velk::packet_id::aggregate)
        {
            auto joined = velk::aggregate_packet::add_part(parts, static_cast<velk::aggregate_packet&>(*read), drops);
            if (joined.has_value())
            {
                reader.read_packet(joined->data.get(), joined->data_size);
            }
        }
    }
    return 0;
}
