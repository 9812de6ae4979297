#pragma once

#include "engine/io/byte_buffer.h"
#include "engine/utility/integer_types.h"

#include <span>

namespace velk
{
    class serializer;

    // Bytes a packet carries as one byte block (a 64-bit length, then the
    // bytes, with no key): a packet built for sending refers to bytes it does
    // not own; a packet that was read owns them.
    struct packet_byte_block
    {
        std::span<const u8> data;
        byte_buffer read_data;
    };

    // Writes the referred bytes, or reads into read_data and points data at them.
    void serialize(serializer& s, packet_byte_block& block);
} // namespace velk
