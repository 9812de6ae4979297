#include "game/packets/aggregate_packet.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/packets/packet_drop_counter.h"
#include "game/packets/packet_limits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace velk
{
    void aggregate_packet::serialize(serializer& s)
    {
        serialize_size(s, "index", index);
        serialize_size(s, "count", count);
        velk::serialize(s, part);
    }

    std::string aggregate_packet::get_read_problem() const
    {
        if (count == 0 || count > max_aggregate_part_count)
        {
            return fmt::format("count {} is not within 1 to {}", count, max_aggregate_part_count);
        }
        if (index >= count)
        {
            return fmt::format("index {} is not below the count {}", index, count);
        }
        if (part.read_data.data == nullptr || part.read_data.data_size == 0 ||
            part.read_data.data_size > aggregate_part_data_size)
        {
            return fmt::format("part of {} bytes is not within 1 to {}", part.read_data.data_size,
                               aggregate_part_data_size);
        }
        return {};
    }

    void aggregate_packet::split(std::span<const u8> data, const create_packet_writer_function& create_packet_writer,
                                 const send_part_function& send_part)
    {
        const u64 data_size = data.size();
        if (!VELK_CHECK(data_size > absolute_max_data_size_per_packet))
        {
            return;
        }
        const u64 part_count = (data_size + aggregate_part_data_size - 1) / aggregate_part_data_size;
        VELK_LOG("Packet data size {} > {}. Splitting into {} packets...", data_size, absolute_max_data_size_per_packet,
                 part_count);
        std::optional<packet_writer> writer;
        for (u64 part_index = 0; part_index < part_count; ++part_index)
        {
            const u64 offset = part_index * aggregate_part_data_size;
            VELK_ASSERT(offset < data_size);
            aggregate_packet part_packet;
            part_packet.index = part_index;
            part_packet.count = part_count;
            part_packet.part.data = data.subspan(offset, std::min(data_size - offset, aggregate_part_data_size));
            create_packet_writer(writer);
            const packet_write_result written = writer->write_packet(part_packet);
            if (!VELK_CHECK(written.has_value()))
            {
                return;
            }
            send_part(part_packet, *written);
        }
    }

    std::optional<byte_buffer> aggregate_packet::add_part(aggregate_parts_list& parts, aggregate_packet& part,
                                                          packet_drop_counter& drops)
    {
        const u64 part_size = part.part.read_data.data_size;
        VELK_LOG("Received aggregate packet {}/{} ({} bytes)", part.index + 1, part.count, part_size);
        std::string problem = part.get_read_problem();
        if (problem.empty() && part.index != parts._data_parts.size())
        {
            problem = fmt::format("part {} came where part {} was due", part.index, parts._data_parts.size());
        }
        if (problem.empty() && !parts._data_parts.empty() && part.count != parts._count)
        {
            problem = fmt::format("part counts {} parts where the first part counted {}", part.count, parts._count);
        }
        if (problem.empty() && parts._total_size + part_size > max_packet_data_size)
        {
            problem = fmt::format("joined data would pass the limit of {} bytes", max_packet_data_size);
        }
        if (!problem.empty())
        {
            drop_packet_data(drops, fmt::format("aggregate packet: {}; {} parts held are dropped", problem,
                                                parts._data_parts.size()));
            parts.clear();
            return std::nullopt;
        }

        parts._count = part.count;
        parts._total_size += part_size;
        parts._data_parts.push_back(std::move(part.part.read_data));
        part.part.data = {};
        if (parts._data_parts.size() < parts._count)
        {
            return std::nullopt;
        }

        const u64 total_size = parts._total_size;
        VELK_LOG("Finalized aggregate packet into {} bytes.", total_size);
        byte_buffer joined;
        joined.data = std::make_unique_for_overwrite<u8[]>(total_size);
        joined.data_size = total_size;
        u64 offset = 0;
        for (const byte_buffer& held : parts._data_parts)
        {
            VELK_ASSERT(offset < total_size);
            std::memcpy(joined.data.get() + offset, held.data.get(), held.data_size);
            offset += held.data_size;
        }
        parts.clear();
        return joined;
    }

    void aggregate_parts_list::clear()
    {
        _data_parts.clear();
        _count = 0;
        _total_size = 0;
    }
} // namespace velk
