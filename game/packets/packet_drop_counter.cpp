#include "game/packets/packet_drop_counter.h"

#include "engine/utility/assert.h"

namespace velk
{
    void drop_packet_data(packet_drop_counter& counter, const std::string& reason)
    {
        ++counter.count;
        VELK_LOG("WARNING: dropped received packet data: {}", reason);
    }
} // namespace velk
