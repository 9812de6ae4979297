#pragma once

#include "game/packets/packet_buffers.h"
#include "game/packets/packet_drop_counter.h"
#include "game/packets/packet_pool.h"
#include "game/packets/packet_reader.h"
#include "game/packets/packet_writer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velk::testing
{
    // One side's codec as a networking object holds it: a pool of 100, the
    // four buffers and a drop counter.
    struct packet_codec_side
    {
        explicit packet_codec_side(packet_direction accepted) : accepted_direction(accepted) {}

        // Writes the packet; the bytes are copied out of the buffers.
        std::optional<std::vector<u8>> write(packet& written)
        {
            std::optional<packet_writer> writer;
            buffers.create_packet_writer(writer, nullptr);
            const packet_write_result result = writer->write_packet(written);
            if (!result.has_value())
            {
                return std::nullopt;
            }
            return std::vector<u8>(result->begin(), result->end());
        }

        packet_ptr read(std::span<const u8> message)
        {
            packet_reader reader(nullptr, pool, buffers.decompression_buffer, accepted_direction, drops);
            return reader.read_packet(message.data(), message.size());
        }

        create_packet_writer_function writer_function()
        {
            return [this](std::optional<packet_writer>& writer) { buffers.create_packet_writer(writer, nullptr); };
        }

        packet_direction accepted_direction;
        packet_pool pool{100};
        packet_buffers buffers;
        packet_drop_counter drops;
    };

    // Bytes that count up with a twist, so that misplaced bytes show.
    inline std::vector<u8> make_pattern(std::size_t size, u32 seed = 1)
    {
        std::vector<u8> bytes(size);
        u32 state = seed;
        for (u8& byte : bytes)
        {
            state = state * 1'664'525u + 1'013'904'223u;
            byte = static_cast<u8>(state >> 24);
        }
        return bytes;
    }
} // namespace velk::testing
