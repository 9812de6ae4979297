#include "game/packets/packet_reader.h"

#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/packets/aggregate_packet.h"
#include "game/packets/packet.h"
#include "game/packets/packet_buffers.h"
#include "game/packets/packet_drop_counter.h"
#include "game/packets/packet_limits.h"

#include <fmt/format.h>

#include <zstd.h>

#include <cstring>

namespace velk
{
    packet_reader::packet_reader(simulation_serializer_params* params, packet_pool& pool,
                                 byte_buffer& decompression_buffer, packet_direction accepted_direction,
                                 packet_drop_counter& drops)
        : _params(params), _pool(pool), _decompression_buffer(decompression_buffer),
          _accepted_direction(accepted_direction), _drops(drops)
    {
    }

    packet_ptr packet_reader::read_packet(const u8* data, u64 data_size)
    {
        if (data == nullptr || data_size < 2)
        {
            drop_packet_data(_drops,
                             fmt::format("message of {} bytes is shorter than its 2-byte packet id", data_size));
            return packet_ptr(nullptr, packet_releaser{&_pool});
        }
        u16 wire_id = 0;
        std::memcpy(&wire_id, data, 2);
        const auto id = static_cast<packet_id>(wire_id);
        if (wire_id >= packet_id_count)
        {
            drop_packet_data(_drops, fmt::format("unknown packet id {}", wire_id));
            return packet_ptr(nullptr, packet_releaser{&_pool});
        }
        const packet_direction direction = get_packet_direction(id);
        if (direction != packet_direction::both && direction != _accepted_direction)
        {
            drop_packet_data(_drops, fmt::format("packet {} ({}) does not travel this way", to_string(id), wire_id));
            return packet_ptr(nullptr, packet_releaser{&_pool});
        }
        if (!is_compressed_packet_id(id))
        {
            return read_fields(id, data, data_size, 16);
        }

        if (data_size < compressed_header_size)
        {
            drop_packet_data(_drops, fmt::format("compressed packet {} of {} bytes is shorter than its {}-byte header",
                                                 to_string(id), data_size, compressed_header_size));
            return packet_ptr(nullptr, packet_releaser{&_pool});
        }
        u64 declared_size = 0;
        std::memcpy(&declared_size, data + 2, 8);
        if (declared_size > max_packet_data_size)
        {
            drop_packet_data(_drops, fmt::format("compressed packet {} declares {} bytes, more than the limit of {}",
                                                 to_string(id), declared_size, max_packet_data_size));
            return packet_ptr(nullptr, packet_releaser{&_pool});
        }
        const u8* const frame = data + compressed_header_size;
        const u64 frame_size = data_size - compressed_header_size;
        // The frame records its content size: checking it first means a false
        // declaration never makes the buffer grow.
        const unsigned long long frame_content_size = ZSTD_getFrameContentSize(frame, frame_size);
        if (frame_content_size != declared_size)
        {
            drop_packet_data(_drops, fmt::format("compressed packet {} declares {} bytes but its frame holds {}",
                                                 to_string(id), declared_size,
                                                 frame_content_size == ZSTD_CONTENTSIZE_UNKNOWN ? "an unknown size"
                                                 : frame_content_size == ZSTD_CONTENTSIZE_ERROR
                                                     ? "no valid frame"
                                                     : fmt::format("{}", frame_content_size)));
            return packet_ptr(nullptr, packet_releaser{&_pool});
        }
        reserve_byte_buffer(_decompression_buffer, declared_size);
        const std::size_t decompressed_size =
            ZSTD_decompress(_decompression_buffer.data.get(), _decompression_buffer.data_size, frame, frame_size);
        if (ZSTD_isError(decompressed_size) != 0)
        {
            drop_packet_data(_drops, fmt::format("ZSTD_decompress failed : {}", ZSTD_getErrorName(decompressed_size)));
            return packet_ptr(nullptr, packet_releaser{&_pool});
        }
        VELK_LOG("decompressed packet({})  {} -> {}", to_string(id), frame_size, declared_size);
        if (decompressed_size != declared_size)
        {
            drop_packet_data(_drops, fmt::format("compressed packet {} declares {} bytes but decompressed to {}",
                                                 to_string(id), declared_size, decompressed_size));
            return packet_ptr(nullptr, packet_releaser{&_pool});
        }
        return read_fields(id, _decompression_buffer.data.get(), decompressed_size, 0);
    }

    packet_ptr packet_reader::read_fields(packet_id id, const u8* fields, u64 fields_size, u64 first_bit)
    {
        packet_ptr read = _pool.create_packet(id);
        if (read == nullptr)
        {
            return read;
        }
        bitbuffer_reader reader(std::span<const u8>(fields, fields_size));
        u64 skipped = 0;
        reader.read_bits(&skipped, first_bit);
        {
            serializer s(reader);
            if (_params != nullptr)
            {
                s.set_params(_params);
            }
            read->serialize(s);
            if (_params != nullptr)
            {
                s.clear_params();
            }
        }
        if (reader.get_error_count() != 0)
        {
            drop_packet_data(_drops,
                             fmt::format("packet {} does not read: {}", to_string(id), reader.get_first_error()));
            return packet_ptr(nullptr, packet_releaser{&_pool});
        }
        if (id == packet_id::aggregate)
        {
            const std::string problem = static_cast<const aggregate_packet&>(*read).get_read_problem();
            if (!problem.empty())
            {
                drop_packet_data(_drops, fmt::format("aggregate packet: {}", problem));
                return packet_ptr(nullptr, packet_releaser{&_pool});
            }
        }
        return read;
    }
} // namespace velk
