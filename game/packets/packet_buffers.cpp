#include "game/packets/packet_buffers.h"

#include "game/packets/packet_writer.h"

#include <memory>

namespace velk
{
    void reserve_byte_buffer(byte_buffer& buffer, u64 size)
    {
        if (buffer.data != nullptr && buffer.data_size >= size)
        {
            return;
        }
        buffer.data = std::make_unique_for_overwrite<u8[]>(size);
        buffer.data_size = size;
    }

    packet_buffers::packet_buffers()
    {
        reserve_byte_buffer(fixed_write_buffer, fixed_write_buffer_size);
        reserve_byte_buffer(compressed_buffer, initial_compressed_buffer_size);
        reserve_byte_buffer(decompression_buffer, initial_decompression_buffer_size);
    }

    void packet_buffers::create_packet_writer(std::optional<packet_writer>& writer,
                                              simulation_serializer_params* params)
    {
        writer.reset();
        growable_write_buffer.clear();
        writer.emplace(params, compressed_buffer,
                       std::span<u8>(fixed_write_buffer.data.get(), fixed_write_buffer.data_size),
                       &growable_write_buffer);
    }
} // namespace velk
