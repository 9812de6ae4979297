#include "game/packets/steam_packet_sender.h"

#include "engine/utility/assert.h"
#include "game/packets/aggregate_packet.h"
#include "game/packets/packet.h"
#include "game/packets/packet_limits.h"
#include "sdk/networking_sockets/networking_sockets.h"

#include <cstring>

namespace velk
{
    namespace steam_packet_sender_detail
    {
        sdk::networking_sockets::result send_to_library(u32 connection, const u8* data, u64 size, i32 flags)
        {
            sdk::networking_sockets::sockets* const sockets = sdk::networking_sockets::get_sockets();
            if (sockets == nullptr)
            {
                return sdk::networking_sockets::result::no_connection;
            }
            return sockets->send_message_to_connection(connection, data, static_cast<u32>(size), flags, nullptr);
        }
    } // namespace steam_packet_sender_detail

    steam_packet_sender::steam_packet_sender(create_packet_writer_function create_packet_writer,
                                             close_connection_function close_connection, u64 max_backlog_size)
        : _create_packet_writer(std::move(create_packet_writer)), _close_connection(std::move(close_connection)),
          _max_backlog_size(max_backlog_size)
    {
    }

    steam_packet_sender::~steam_packet_sender()
    {
        VELK_ASSERT(_queues.empty());
    }

    i32 steam_packet_sender::get_send_flags(packet_id id)
    {
        switch (id)
        {
        case packet_id::ack_update_simulation_unreliable:
        case packet_id::update_simulation_unreliable:
        case packet_id::update_simulation_unreliable_waiting_for_ack:
            return sdk::networking_sockets::send_unreliable_no_nagle;
        default:
            return sdk::networking_sockets::send_reliable_no_nagle;
        }
    }

    void steam_packet_sender::send(u32 connection, const packet& sent, std::span<const u8> data)
    {
        if (data.size() <= absolute_max_data_size_per_packet)
        {
            send_message(connection, sent.get_id(), data);
            return;
        }
        aggregate_packet::split(data, _create_packet_writer,
                                [this, connection](aggregate_packet& part, std::span<const u8> part_message) {
                                    VELK_ASSERT(part_message.size() <= sdk::networking_sockets::max_message_size_send);
                                    send(connection, part, part_message);
                                });
    }

    void steam_packet_sender::send_message(u32 connection, packet_id id, std::span<const u8> data)
    {
        using sdk::networking_sockets::result;
        const i32 flags = get_send_flags(id);
        if (const auto it = _queues.find(connection); it != _queues.end())
        {
            // Nothing overtakes data already waiting for this connection.
            enqueue(connection, flags, data);
            return;
        }
        const result sent = steam_packet_sender_detail::send_to_library(connection, data.data(), data.size(), flags);
        switch (sent)
        {
        case result::ok:
            break;
        case result::invalid_param:
            VELK_ALERT("SendMessageToConnection[{}] returned k_EResultInvalidParam.", connection);
            break;
        case result::limit_exceeded:
            enqueue(connection, flags, data);
            break;
        default:
            VELK_LOG("SendMessageToConnection[{}] failed({}). packet_id={} , size={}", connection,
                     static_cast<i32>(sent), to_string(id), data.size());
            break;
        }
    }

    void steam_packet_sender::enqueue(u32 connection, i32 send_flags, std::span<const u8> data)
    {
        connection_queue& queue = _queues[connection];
        if (queue.size + data.size() > _max_backlog_size)
        {
            VELK_LOG("WARNING: Connection[{}] has {} bytes waiting to be sent; {} more would pass the limit of {}. "
                     "Closing the connection.",
                     connection, queue.size, data.size(), _max_backlog_size);
            _queues.erase(connection);
            if (_close_connection)
            {
                _close_connection(connection);
            }
            else if (sdk::networking_sockets::sockets* sockets = sdk::networking_sockets::get_sockets())
            {
                sockets->close_connection(connection, sdk::networking_sockets::end_reason_app_exception_min,
                                          "send backlog exceeded", false);
            }
            return;
        }
        entry added;
        added.connection = connection;
        added.send_flags = send_flags;
        added.data = std::make_unique_for_overwrite<u8[]>(data.size());
        if (!data.empty())
        {
            std::memcpy(added.data.get(), data.data(), data.size());
        }
        added.size = data.size();
        queue.size += added.size;
        queue.entries.push_back(std::move(added));
    }

    void steam_packet_sender::flush()
    {
        for (auto it = _queues.begin(); it != _queues.end();)
        {
            flush_connection(it->first, it->second);
            it = it->second.entries.empty() ? _queues.erase(it) : std::next(it);
        }
    }

    void steam_packet_sender::flush_connection(u32 connection, connection_queue& queue)
    {
        using sdk::networking_sockets::result;
        while (!queue.entries.empty())
        {
            entry& first = queue.entries.front();
            const result sent = steam_packet_sender_detail::send_to_library(first.connection, first.data.get(),
                                                                            first.size, first.send_flags);
            if (sent == result::limit_exceeded)
            {
                return;
            }
            if (sent == result::no_connection || sent == result::invalid_state)
            {
                VELK_LOG("Discarding queued packet data to Connection[{}]. Connection is no longer valid.", connection);
            }
            else if (sent != result::ok)
            {
                VELK_ALERT("SendMessageToConnection[{}] failed({}). data_size={}", connection, static_cast<i32>(sent),
                           first.size);
            }
            queue.size -= first.size;
            queue.entries.pop_front();
        }
    }

    void steam_packet_sender::clear()
    {
        _queues.clear();
    }

    void steam_packet_sender::clear(u32 connection)
    {
        _queues.erase(connection);
    }

    u64 steam_packet_sender::get_queued_entry_count(u32 connection) const
    {
        const auto it = _queues.find(connection);
        return it == _queues.end() ? 0 : it->second.entries.size();
    }

    u64 steam_packet_sender::get_queued_size(u32 connection) const
    {
        const auto it = _queues.find(connection);
        return it == _queues.end() ? 0 : it->second.size;
    }
} // namespace velk
