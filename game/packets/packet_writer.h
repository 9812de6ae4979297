#pragma once

#include "engine/io/byte_buffer.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/utility/integer_types.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace velk
{
    class packet;
    struct simulation_serializer_params;

    // The bytes of one written packet, pointing into the owner's buffers:
    // valid until the owner writes its next packet.
    using packet_write_result = std::optional<std::span<const u8>>;

    // Writes one packet into one message: its 16-bit id, then its fields bit
    // by bit; ids 19, 20 and 28 are then compressed behind a 10-byte header.
    // Built fresh for every packet over the owner's buffers; the growable
    // buffer must be empty.
    class packet_writer
    {
      public:
        packet_writer(simulation_serializer_params* params, byte_buffer& compressed_buffer,
                      std::span<u8> fixed_write_buffer, std::vector<u8>* growable_write_buffer);

        packet_writer(const packet_writer&) = delete;
        packet_writer& operator=(const packet_writer&) = delete;

        // The message, or nothing when compression failed.
        packet_write_result write_packet(packet& written);

      private:
        simulation_serializer_params* _params;
        byte_buffer& _compressed_buffer;
        bitbuffer_writer _writer;
    };

    // How an owner lends a fresh writer over its buffers (emptying its growable
    // buffer first): it emplaces the writer into the optional.
    using create_packet_writer_function = std::function<void(std::optional<packet_writer>& writer)>;
} // namespace velk
