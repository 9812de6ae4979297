#include "game/packets/packet_byte_block.h"

#include "engine/serialization/serializer.h"

namespace velk
{
    void serialize(serializer& s, packet_byte_block& block)
    {
        if (s.is_reading())
        {
            block.read_data = s.get_reader().read_bytes();
            block.data = std::span<const u8>(block.read_data.data.get(), block.read_data.data_size);
        }
        else
        {
            s.get_writer().write_bytes(block.data.data(), block.data.size());
        }
    }
} // namespace velk
