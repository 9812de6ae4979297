#pragma once

#include "engine/utility/integer_types.h"
#include "game/packets/packet_id.h"
#include "game/packets/packet_limits.h"
#include "game/packets/packet_writer.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>

namespace velk
{
    class packet;

    // Puts written packets on the networking library's connections: reliable
    // or unreliable by packet id, at once when the library takes them, else
    // into a first-in, first-out queue per connection that flush retries, so
    // that a slow peer holds back only its own packets. Data larger than one
    // message leaves as aggregate parts. Main thread only.
    class steam_packet_sender
    {
      public:
        // Gives up a connection whose queue grew past its limit.
        using close_connection_function = std::function<void(u32 connection)>;

        // The writer function lends writers over the owner's buffers. Without
        // a close function a connection whose queue would pass the backlog
        // limit is closed through the library.
        explicit steam_packet_sender(create_packet_writer_function create_packet_writer,
                                     close_connection_function close_connection = {},
                                     u64 max_backlog_size = max_send_backlog_size);
        ~steam_packet_sender();

        steam_packet_sender(const steam_packet_sender&) = delete;
        steam_packet_sender& operator=(const steam_packet_sender&) = delete;

        void send(u32 connection, const packet& sent, std::span<const u8> data);
        // Retries every connection's queue in order until the library refuses.
        void flush();
        // Drops every queued entry.
        void clear();
        // Drops the entries of one connection.
        void clear(u32 connection);

        bool is_queue_empty() const { return _queues.empty(); }
        u64 get_queued_entry_count(u32 connection) const;
        u64 get_queued_size(u32 connection) const;

        // The library's send flags for a packet id.
        static i32 get_send_flags(packet_id id);

      private:
        struct entry
        {
            u32 connection = 0;
            i32 send_flags = 0;
            std::unique_ptr<u8[]> data;
            u64 size = 0;
        };

        struct connection_queue
        {
            std::deque<entry> entries;
            u64 size = 0;
        };

        void send_message(u32 connection, packet_id id, std::span<const u8> data);
        void enqueue(u32 connection, i32 send_flags, std::span<const u8> data);
        void flush_connection(u32 connection, connection_queue& queue);

        create_packet_writer_function _create_packet_writer;
        close_connection_function _close_connection;
        u64 _max_backlog_size;
        // Ordered by connection, so that flushing is the same on every run.
        std::map<u32, connection_queue> _queues;
    };
} // namespace velk
