#pragma once

#include "engine/io/byte_buffer.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <vector>

namespace velk
{
    class packet_writer;
    struct simulation_serializer_params;

    // The buffers a networking object lends to the packet codec, reused for
    // every packet so that the common packet allocates nothing.
    struct packet_buffers
    {
        packet_buffers();

        // Where a packet is written.
        byte_buffer fixed_write_buffer;
        // Where writing continues when a packet does not fit the fixed buffer;
        // emptied before every packet.
        std::vector<u8> growable_write_buffer;
        // The output of compression; replaced by a larger one when needed.
        byte_buffer compressed_buffer;
        // The output of decompression; replaced by one of exactly the declared
        // size when that is larger.
        byte_buffer decompression_buffer;

        // Empties the growable buffer and builds a writer over these buffers.
        void create_packet_writer(std::optional<packet_writer>& writer, simulation_serializer_params* params);
    };

    inline constexpr u64 fixed_write_buffer_size = 524'288;
    inline constexpr u64 initial_compressed_buffer_size = 1'048'576;
    inline constexpr u64 initial_decompression_buffer_size = 1'048'576;

    // Makes room for at least the size, keeping the buffer when it is large
    // enough; the new bytes are not cleared.
    void reserve_byte_buffer(byte_buffer& buffer, u64 size);
} // namespace velk
