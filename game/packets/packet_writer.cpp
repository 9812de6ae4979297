#include "game/packets/packet_writer.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/packets/packet.h"
#include "game/packets/packet_buffers.h"
#include "game/packets/packet_limits.h"

#include <zstd.h>

namespace velk
{
    packet_writer::packet_writer(simulation_serializer_params* params, byte_buffer& compressed_buffer,
                                 std::span<u8> fixed_write_buffer, std::vector<u8>* growable_write_buffer)
        : _params(params), _compressed_buffer(compressed_buffer), _writer(fixed_write_buffer, growable_write_buffer)
    {
        VELK_ASSERT(growable_write_buffer == nullptr || growable_write_buffer->empty());
    }

    packet_write_result packet_writer::write_packet(packet& written)
    {
        const packet_id id = written.get_id();
        const u32 id_value = static_cast<u32>(id);
        if (!VELK_CHECK(id_value <= 0xffff))
        {
            return std::nullopt;
        }
        u16 wire_id = static_cast<u16>(id_value);
        {
            serializer s(_writer);
            serialize(s, "packet_id", wire_id);
            if (_params != nullptr)
            {
                s.set_params(_params);
            }
            written.serialize(s);
            if (_params != nullptr)
            {
                s.clear_params();
            }
        }
        const u64 written_size = (_writer.get_bit_position() + 7) / 8;
        if (!is_compressed_packet_id(id))
        {
            return std::span<const u8>(_writer.get_data(), written_size);
        }

        const u64 payload_size = written_size - 2;
        const u64 bound = payload_size + (payload_size >> 8) +
                          (payload_size < 131'072 ? (131'072 - payload_size) >> 11 : 0) + compressed_header_size;
        reserve_byte_buffer(_compressed_buffer, bound);

        bitbuffer_writer header_writer(std::span<u8>(_compressed_buffer.data.get(), compressed_header_size), nullptr);
        {
            serializer s(header_writer);
            serialize(s, "packet_id", wire_id);
            u64 declared_size = payload_size;
            serialize_size(s, "uncompressed_size", declared_size);
        }
        VELK_ASSERT((header_writer.get_bit_position() + 7) / 8 == compressed_header_size);

        const std::size_t compressed_size =
            ZSTD_compress(_compressed_buffer.data.get() + compressed_header_size,
                          _compressed_buffer.data_size - compressed_header_size, _writer.get_data() + 2, payload_size,
                          packet_compression_level);
        if (ZSTD_isError(compressed_size) != 0)
        {
            VELK_ALERT("ZSTD_compress failed : {}", ZSTD_getErrorName(compressed_size));
            return std::nullopt;
        }
        VELK_LOG("compressed packet({})  {} -> {}", to_string(id), payload_size, compressed_size);
        return std::span<const u8>(_compressed_buffer.data.get(), compressed_size + compressed_header_size);
    }
} // namespace velk
