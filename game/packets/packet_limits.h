#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // The largest packet data sent as one message; the networking library's
    // largest message has the same size.
    inline constexpr u64 absolute_max_data_size_per_packet = 524'288;
    // The largest part one aggregate packet carries: the message less the 26
    // bytes of id, index, count and byte-block length.
    inline constexpr u64 aggregate_part_data_size = 524'262;
    // Id (2 bytes) and payload size (8 bytes) in front of compressed data.
    inline constexpr u64 compressed_header_size = 10;
    inline constexpr int packet_compression_level = 1;

    // Limits on what a peer can make this process hold. The largest packets
    // carry a simulation's state; the limits are a fixed multiple of the
    // largest state a game is expected to reach.
    inline constexpr u64 largest_simulation_state_size = 64ull * 1024 * 1024;
    // The declared payload of a compressed packet and the joined data of an
    // aggregate packet.
    inline constexpr u64 max_packet_data_size = 4 * largest_simulation_state_size;
    inline constexpr u64 max_aggregate_part_count =
        (max_packet_data_size + aggregate_part_data_size - 1) / aggregate_part_data_size;
    // What may wait in the sender's queue for one connection before the
    // connection is given up.
    inline constexpr u64 max_send_backlog_size = max_packet_data_size;
} // namespace velk
