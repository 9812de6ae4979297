#pragma once

#include "engine/io/byte_buffer.h"
#include "engine/utility/integer_types.h"
#include "game/packets/packet.h"
#include "game/packets/packet_byte_block.h"
#include "game/packets/packet_writer.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velk
{
    struct packet_drop_counter;
    class aggregate_parts_list;

    // One part of packet data too large for one message: its index, the
    // number of parts and up to 524,262 bytes of the data.
    class aggregate_packet final : public basic_packet<packet_id::aggregate>
    {
      public:
        using send_part_function = std::function<void(aggregate_packet& part, std::span<const u8> part_message)>;

        void serialize(serializer& s) override;

        // Cuts data larger than one message into parts, writes each with a
        // writer from the function and hands it to send_part, index 0 first.
        static void split(std::span<const u8> data, const create_packet_writer_function& create_packet_writer,
                          const send_part_function& send_part);

        // Appends a received part (its bytes move into the list); the joined
        // data once the last part has come, else nothing. A part that does not
        // continue the list (another count, an index out of order, more than
        // the limits allow) is dropped with the parts held so far.
        static std::optional<byte_buffer> add_part(aggregate_parts_list& parts, aggregate_packet& part,
                                                   packet_drop_counter& drops);

        // Empty when a read part is well-formed, else what is wrong with it.
        std::string get_read_problem() const;

        u64 index = 0;
        u64 count = 0;
        packet_byte_block part;
    };

    // The parts of one connection's aggregate packet received so far.
    class aggregate_parts_list
    {
      public:
        aggregate_parts_list() = default;
        aggregate_parts_list(const aggregate_parts_list&) = delete;
        aggregate_parts_list& operator=(const aggregate_parts_list&) = delete;

        bool empty() const { return _data_parts.empty(); }
        u64 size() const { return _data_parts.size(); }
        void clear();

      private:
        friend class aggregate_packet;

        std::vector<byte_buffer> _data_parts;
        u64 _count = 0;
        u64 _total_size = 0;
    };
} // namespace velk
