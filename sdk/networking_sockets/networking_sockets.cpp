#include "sdk/networking_sockets/networking_sockets.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace velk::sdk::networking_sockets
{
    namespace detail
    {
        // A received message and the ENet packet that holds its bytes.
        struct message_storage
        {
            message public_message;
            ENetPacket* packet = nullptr;
            std::uint64_t arrival = 0;
        };
    } // namespace detail

    namespace enet_layer_detail
    {
        using clock = std::chrono::steady_clock;

        // The first byte of every ENet packet says what it carries.
        enum class wire_kind : std::uint8_t
        {
            data = 0,
            accepted = 1,
            closed = 2,
        };

        constexpr std::size_t listen_peer_count = 128;
        constexpr std::uint32_t default_timeout_ms = 10'000;
        // How long a closed connection's own host keeps sending its goodbye.
        constexpr auto lingering_host_time = std::chrono::seconds(2);
        // ENet's protocol header and fragment command, and our kind byte.
        constexpr std::int32_t message_overhead = 4 + 24 + 1;

        struct connection_options
        {
            connection_status_changed_function callback = nullptr;
            std::int64_t user_data = -1;
            std::uint32_t timeout_initial_ms = default_timeout_ms;
            std::uint32_t timeout_connected_ms = default_timeout_ms;
            std::int64_t send_buffer_size = default_send_buffer_size;
        };

        struct connection_record
        {
            connection_handle handle = invalid_connection;
            ENetHost* host = nullptr;
            bool owns_host = false;
            ENetPeer* peer = nullptr;
            listen_socket_handle listen_socket = invalid_listen_socket;
            ip_addr remote;
            connection_options options;
            connection_state state = connection_state::connecting;
            std::int32_t end_reason = end_reason_invalid;
            std::string end_debug;
            // Bytes handed to ENet and not yet delivered (reliable) or sent (unreliable).
            std::int64_t queued_bytes = 0;
            std::int64_t queued_reliable_bytes = 0;
            poll_group_handle poll_group = invalid_poll_group;
            std::deque<detail::message_storage*> inbox;
            std::int64_t next_sent_message_number = 1;
            std::int64_t next_received_message_number = 1;

            std::uint64_t out_bytes = 0;
            std::uint64_t out_packets = 0;
            std::uint64_t in_bytes = 0;
            std::uint64_t in_packets = 0;
            clock::time_point rate_window_start = clock::now();
            std::uint64_t window_out_bytes = 0;
            std::uint64_t window_out_packets = 0;
            std::uint64_t window_in_bytes = 0;
            std::uint64_t window_in_packets = 0;
            float out_bytes_per_sec = 0.0f;
            float out_packets_per_sec = 0.0f;
            float in_bytes_per_sec = 0.0f;
            float in_packets_per_sec = 0.0f;
        };

        struct listen_record
        {
            listen_socket_handle handle = invalid_listen_socket;
            ENetHost* host = nullptr;
            connection_options options;
        };

        struct lingering_host
        {
            ENetHost* host = nullptr;
            clock::time_point deadline;
        };

        struct pending_callback
        {
            connection_status_changed_function callback = nullptr;
            connection_status_changed status;
        };

        struct library_state
        {
            std::map<connection_handle, std::unique_ptr<connection_record>> connections;
            std::map<listen_socket_handle, std::unique_ptr<listen_record>> listen_sockets;
            std::set<poll_group_handle> poll_groups;
            std::vector<lingering_host> lingering_hosts;
            std::deque<pending_callback> pending_callbacks;
            std::deque<result> forced_send_results;
            connection_handle next_connection = 1;
            listen_socket_handle next_listen_socket = 1;
            poll_group_handle next_poll_group = 1;
            std::uint64_t next_arrival = 1;
            bool is_shutting_down = false;
            sockets sockets_interface;
        };

        std::unique_ptr<library_state>& get_state()
        {
            static std::unique_ptr<library_state> state;
            return state;
        }

        debug_output_type debug_detail_level = debug_output_type::none;
        debug_output_function debug_function = nullptr;
        utils utils_interface;

        template <typename... Args>
        void emit(debug_output_type type, fmt::format_string<Args...> format, Args&&... args)
        {
            if (debug_function == nullptr || type > debug_detail_level)
            {
                return;
            }
            const std::string text = fmt::format(format, std::forward<Args>(args)...);
            debug_function(type, text.c_str());
        }

        connection_record* find_connection(connection_handle handle)
        {
            auto& state = get_state();
            if (state == nullptr)
            {
                return nullptr;
            }
            const auto it = state->connections.find(handle);
            return it == state->connections.end() ? nullptr : it->second.get();
        }

        connection_handle handle_of(const ENetPeer* peer)
        {
            return static_cast<connection_handle>(reinterpret_cast<std::uintptr_t>(peer->data));
        }

        std::string address_text(const ip_addr& address)
        {
            char text[ip_addr::max_string] = {};
            address.to_string(text, sizeof(text), true);
            return text;
        }

        bool is_open(connection_state state)
        {
            return state == connection_state::connecting || state == connection_state::connected;
        }

        connection_options read_options(int option_count, const config_value* options)
        {
            connection_options result;
            for (int i = 0; i < option_count && options != nullptr; ++i)
            {
                const config_value& option = options[i];
                switch (option.key)
                {
                case config_key::callback_connection_status_changed:
                    result.callback = reinterpret_cast<connection_status_changed_function>(option.value.ptr);
                    break;
                case config_key::connection_user_data:
                    result.user_data = option.type == config_data_type::int64 ? option.value.int64 : option.value.int32;
                    break;
                case config_key::timeout_initial:
                    result.timeout_initial_ms = static_cast<std::uint32_t>(std::max(option.value.int32, 1));
                    break;
                case config_key::timeout_connected:
                    result.timeout_connected_ms = static_cast<std::uint32_t>(std::max(option.value.int32, 1));
                    break;
                case config_key::send_buffer_size:
                    result.send_buffer_size = std::max(option.value.int32, 0);
                    break;
                default:
                    emit(debug_output_type::warning, "configuration value {} is not supported and was ignored",
                         static_cast<int>(option.key));
                    break;
                }
            }
            return result;
        }

        void set_peer_timeout(ENetPeer* peer, std::uint32_t timeout_ms)
        {
            if (peer != nullptr)
            {
                enet_peer_timeout(peer, 0, timeout_ms, timeout_ms);
            }
        }

        // The transport's packet throttle drops unreliable packets at random
        // once round trips grow, which on a busy machine loses messages even
        // over loopback; the platform this layer stands in for sends every
        // unreliable message it accepts, so the throttle never slows down.
        // Set once connected: the handshake insists on the default values.
        void keep_unreliable_packets(ENetPeer* peer)
        {
            if (peer != nullptr)
            {
                enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                             ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
            }
        }

        connection_status_changed make_status(const connection_record& record, connection_state old_state)
        {
            connection_status_changed status;
            status.connection = record.handle;
            status.old_state = old_state;
            connection_info& info = status.info;
            info.listen_socket = record.listen_socket;
            info.remote_address = record.remote;
            info.user_data = record.options.user_data;
            info.state = record.state;
            info.end_reason = record.end_reason;
            std::snprintf(info.end_debug, sizeof(info.end_debug), "%s", record.end_debug.c_str());
            std::snprintf(info.connection_description, sizeof(info.connection_description), "#%u %s", record.handle,
                          address_text(record.remote).c_str());
            return status;
        }

        void set_connection_state(connection_record& record, connection_state new_state)
        {
            const connection_state old_state = record.state;
            if (old_state == new_state)
            {
                return;
            }
            record.state = new_state;
            emit(new_state == connection_state::connected || !is_open(new_state) ? debug_output_type::msg
                                                                                 : debug_output_type::verbose,
                 "Connection #{} {}: state {} -> {} (reason {} '{}')", record.handle, address_text(record.remote),
                 static_cast<int>(old_state), static_cast<int>(new_state), record.end_reason, record.end_debug);
            if (record.options.callback != nullptr)
            {
                get_state()->pending_callbacks.push_back({record.options.callback, make_status(record, old_state)});
            }
        }

        void on_sent_packet_freed(ENetPacket* packet)
        {
            auto& state = get_state();
            if (state == nullptr || state->is_shutting_down)
            {
                return;
            }
            const auto handle = static_cast<connection_handle>(reinterpret_cast<std::uintptr_t>(packet->userData));
            if (connection_record* record = find_connection(handle))
            {
                const auto size = static_cast<std::int64_t>(packet->dataLength) - 1;
                record->queued_bytes -= size;
                if ((packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0)
                {
                    record->queued_reliable_bytes -= size;
                }
            }
        }

        // Sends a control packet reliably and at once.
        void send_control(connection_record& record, wire_kind kind, const void* payload, std::size_t payload_size)
        {
            if (record.peer == nullptr || record.peer->state != ENET_PEER_STATE_CONNECTED)
            {
                return;
            }
            ENetPacket* packet = enet_packet_create(nullptr, payload_size + 1, ENET_PACKET_FLAG_RELIABLE);
            if (packet == nullptr)
            {
                return;
            }
            packet->data[0] = static_cast<std::uint8_t>(kind);
            if (payload_size > 0)
            {
                std::memcpy(packet->data + 1, payload, payload_size);
            }
            if (enet_peer_send(record.peer, 0, packet) < 0)
            {
                enet_packet_destroy(packet);
                return;
            }
            enet_host_flush(record.host);
        }

        void release_inbox(connection_record& record)
        {
            for (detail::message_storage* storage : record.inbox)
            {
                storage->public_message.release();
            }
            record.inbox.clear();
        }

        void on_connect(library_state& state, listen_record* listener, ENetPeer* peer)
        {
            if (listener == nullptr)
            {
                // Our outgoing connection reached the far host; it is
                // connected once the far side accepts it.
                return;
            }
            auto record = std::make_unique<connection_record>();
            record->handle = state.next_connection++;
            record->host = listener->host;
            record->peer = peer;
            record->listen_socket = listener->handle;
            record->remote.set_ipv4(ntohl(peer->address.host), peer->address.port);
            record->options = listener->options;
            peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(record->handle));
            set_peer_timeout(peer, record->options.timeout_initial_ms);
            connection_record& added = *record;
            state.connections.emplace(added.handle, std::move(record));
            added.state = connection_state::none;
            set_connection_state(added, connection_state::connecting);
        }

        void on_receive(library_state& state, ENetPeer* peer, ENetPacket* packet)
        {
            connection_record* record = find_connection(handle_of(peer));
            if (record == nullptr || packet->dataLength == 0)
            {
                enet_packet_destroy(packet);
                return;
            }
            const auto kind = static_cast<wire_kind>(packet->data[0]);
            switch (kind)
            {
            case wire_kind::data:
                if (record->state != connection_state::connected)
                {
                    break;
                }
                {
                    auto* storage = new detail::message_storage;
                    storage->packet = packet;
                    storage->arrival = state.next_arrival++;
                    message& received = storage->public_message;
                    received.data = packet->data + 1;
                    received.size = static_cast<std::uint32_t>(packet->dataLength - 1);
                    received.connection = record->handle;
                    received.connection_user_data = record->options.user_data;
                    received.message_number = record->next_received_message_number++;
                    received.flags = (packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0 ? send_reliable : send_unreliable;
                    received.storage = storage;
                    record->inbox.push_back(storage);
                    record->in_bytes += received.size;
                    ++record->in_packets;
                    return;
                }
            case wire_kind::accepted:
                if (record->listen_socket == invalid_listen_socket && record->state == connection_state::connecting)
                {
                    set_peer_timeout(record->peer, record->options.timeout_connected_ms);
                    keep_unreliable_packets(record->peer);
                    set_connection_state(*record, connection_state::connected);
                }
                break;
            case wire_kind::closed:
                if (is_open(record->state) && packet->dataLength >= 5)
                {
                    std::int32_t reason = 0;
                    std::memcpy(&reason, packet->data + 1, 4);
                    record->end_reason = reason;
                    record->end_debug.assign(reinterpret_cast<const char*>(packet->data + 5), packet->dataLength - 5);
                    set_connection_state(*record, connection_state::closed_by_peer);
                }
                break;
            default:
                break;
            }
            enet_packet_destroy(packet);
        }

        void on_disconnect(ENetPeer* peer)
        {
            connection_record* record = find_connection(handle_of(peer));
            peer->data = nullptr;
            if (record == nullptr)
            {
                return;
            }
            record->peer = nullptr;
            if (is_open(record->state))
            {
                record->end_reason = end_reason_misc_timeout;
                record->end_debug = "Timed out";
                set_connection_state(*record, connection_state::problem_detected_locally);
            }
        }

        void service_host(library_state& state, ENetHost* host, listen_record* listener)
        {
            ENetEvent event;
            while (enet_host_service(host, &event, 0) > 0)
            {
                switch (event.type)
                {
                case ENET_EVENT_TYPE_CONNECT:
                    on_connect(state, listener, event.peer);
                    break;
                case ENET_EVENT_TYPE_RECEIVE:
                    on_receive(state, event.peer, event.packet);
                    break;
                case ENET_EVENT_TYPE_DISCONNECT:
                    on_disconnect(event.peer);
                    break;
                default:
                    break;
                }
            }
        }

        void update_rates(connection_record& record, clock::time_point now)
        {
            const double seconds = std::chrono::duration<double>(now - record.rate_window_start).count();
            if (seconds < 1.0)
            {
                return;
            }
            record.out_bytes_per_sec = static_cast<float>((record.out_bytes - record.window_out_bytes) / seconds);
            record.out_packets_per_sec = static_cast<float>((record.out_packets - record.window_out_packets) / seconds);
            record.in_bytes_per_sec = static_cast<float>((record.in_bytes - record.window_in_bytes) / seconds);
            record.in_packets_per_sec = static_cast<float>((record.in_packets - record.window_in_packets) / seconds);
            record.window_out_bytes = record.out_bytes;
            record.window_out_packets = record.out_packets;
            record.window_in_bytes = record.in_bytes;
            record.window_in_packets = record.in_packets;
            record.rate_window_start = now;
        }

        void service_all()
        {
            library_state& state = *get_state();
            for (auto& [handle, listener] : state.listen_sockets)
            {
                service_host(state, listener->host, listener.get());
            }
            std::vector<std::pair<connection_handle, ENetHost*>> own_hosts;
            for (auto& [handle, record] : state.connections)
            {
                if (record->owns_host && record->host != nullptr)
                {
                    own_hosts.emplace_back(handle, record->host);
                }
            }
            for (const auto& [handle, host] : own_hosts)
            {
                const connection_record* record = find_connection(handle);
                if (record != nullptr && record->host == host)
                {
                    service_host(state, host, nullptr);
                }
            }

            const clock::time_point now = clock::now();
            for (auto it = state.lingering_hosts.begin(); it != state.lingering_hosts.end();)
            {
                service_host(state, it->host, nullptr);
                const bool is_quiet = it->host->peers[0].state == ENET_PEER_STATE_DISCONNECTED;
                if (is_quiet || now >= it->deadline)
                {
                    enet_host_destroy(it->host);
                    it = state.lingering_hosts.erase(it);
                }
                else
                {
                    ++it;
                }
            }
            for (auto& [handle, record] : state.connections)
            {
                update_rates(*record, now);
            }
        }

        // Forgets a connection's ENet side; its own host goes on sending
        // what is queued for a little while.
        void detach_peer(library_state& state, connection_record& record, bool should_say_goodbye)
        {
            if (record.peer != nullptr)
            {
                record.peer->data = nullptr;
                if (should_say_goodbye && record.peer->state == ENET_PEER_STATE_CONNECTED)
                {
                    enet_peer_disconnect_later(record.peer, 0);
                }
                else
                {
                    enet_peer_reset(record.peer);
                }
                enet_host_flush(record.host);
                record.peer = nullptr;
            }
            if (record.owns_host && record.host != nullptr)
            {
                state.lingering_hosts.push_back({record.host, clock::now() + lingering_host_time});
                record.host = nullptr;
            }
        }

        ENetAddress to_enet_address(const ip_addr& address)
        {
            ENetAddress result{};
            result.host = address.is_all_zeros() ? ENET_HOST_ANY : htonl(address.get_ipv4());
            result.port = address.port;
            return result;
        }
    } // namespace enet_layer_detail

    void message::release()
    {
        detail::message_storage* const owned = storage;
        if (owned == nullptr)
        {
            return;
        }
        enet_packet_destroy(owned->packet);
        delete owned;
    }

    listen_socket_handle sockets::create_listen_socket_ip(const ip_addr& address, int option_count,
                                                          const config_value* options)
    {
        using namespace enet_layer_detail;
        library_state& state = *get_state();
        if (!address.is_all_zeros() && !address.is_ipv4())
        {
            emit(debug_output_type::error, "listen address {} is not IPv4", address_text(address));
            return invalid_listen_socket;
        }
        const ENetAddress enet_address = to_enet_address(address);
        ENetHost* host = enet_host_create(&enet_address, listen_peer_count, 1, 0, 0);
        if (host == nullptr)
        {
            emit(debug_output_type::error, "cannot listen on {}", address_text(address));
            return invalid_listen_socket;
        }
        auto record = std::make_unique<listen_record>();
        record->handle = state.next_listen_socket++;
        record->host = host;
        record->options = read_options(option_count, options);
        const listen_socket_handle handle = record->handle;
        state.listen_sockets.emplace(handle, std::move(record));
        emit(debug_output_type::verbose, "listen socket #{} on port {}", handle, host->address.port);
        return handle;
    }

    connection_handle sockets::connect_by_ip_address(const ip_addr& address, int option_count,
                                                     const config_value* options)
    {
        using namespace enet_layer_detail;
        library_state& state = *get_state();
        if (!address.is_ipv4() || address.get_ipv4() == 0)
        {
            emit(debug_output_type::error, "cannot connect to {}: only IPv4 addresses are carried",
                 address_text(address));
            return invalid_connection;
        }
        ENetHost* host = enet_host_create(nullptr, 1, 1, 0, 0);
        if (host == nullptr)
        {
            emit(debug_output_type::error, "cannot open a socket to connect to {}", address_text(address));
            return invalid_connection;
        }
        const ENetAddress enet_address = to_enet_address(address);
        ENetPeer* peer = enet_host_connect(host, &enet_address, 1, 0);
        if (peer == nullptr)
        {
            enet_host_destroy(host);
            return invalid_connection;
        }
        auto record = std::make_unique<connection_record>();
        record->handle = state.next_connection++;
        record->host = host;
        record->owns_host = true;
        record->peer = peer;
        record->remote = address;
        record->options = read_options(option_count, options);
        peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(record->handle));
        set_peer_timeout(peer, record->options.timeout_initial_ms);
        enet_host_flush(host);
        connection_record& added = *record;
        state.connections.emplace(added.handle, std::move(record));
        added.state = connection_state::none;
        set_connection_state(added, connection_state::connecting);
        return added.handle;
    }

    result sockets::accept_connection(connection_handle connection)
    {
        using namespace enet_layer_detail;
        connection_record* record = find_connection(connection);
        if (record == nullptr || record->listen_socket == invalid_listen_socket)
        {
            return result::invalid_param;
        }
        if (record->state != connection_state::connecting || record->peer == nullptr)
        {
            return result::invalid_state;
        }
        send_control(*record, wire_kind::accepted, nullptr, 0);
        set_peer_timeout(record->peer, record->options.timeout_connected_ms);
        keep_unreliable_packets(record->peer);
        set_connection_state(*record, connection_state::connected);
        return result::ok;
    }

    bool sockets::close_connection(connection_handle connection, int reason, const char* debug_text, bool linger)
    {
        using namespace enet_layer_detail;
        library_state& state = *get_state();
        connection_record* record = find_connection(connection);
        if (record == nullptr)
        {
            return false;
        }
        const bool was_open = is_open(record->state);
        if (was_open)
        {
            // What is queued goes out before the goodbye, with or without
            // linger: ENet sends its queue in order.
            std::string payload(4, '\0');
            const std::int32_t reason_value = reason;
            std::memcpy(payload.data(), &reason_value, 4);
            if (debug_text != nullptr)
            {
                payload += std::string(debug_text).substr(0, sizeof(connection_info::end_debug) - 1);
            }
            send_control(*record, wire_kind::closed, payload.data(), payload.size());
        }
        emit(debug_output_type::verbose, "Connection #{} closed locally (reason {}, linger {})", connection, reason,
             linger);
        detach_peer(state, *record, was_open);
        record->end_reason = reason;
        record->end_debug = debug_text != nullptr ? debug_text : "";
        set_connection_state(*record, connection_state::none);
        release_inbox(*record);
        state.connections.erase(connection);
        return true;
    }

    bool sockets::close_listen_socket(listen_socket_handle socket)
    {
        using namespace enet_layer_detail;
        library_state& state = *get_state();
        const auto it = state.listen_sockets.find(socket);
        if (it == state.listen_sockets.end())
        {
            return false;
        }
        std::vector<connection_handle> accepted;
        for (const auto& [handle, record] : state.connections)
        {
            if (record->listen_socket == socket)
            {
                accepted.push_back(handle);
            }
        }
        for (const connection_handle handle : accepted)
        {
            close_connection(handle, end_reason_invalid, "listen socket closed", false);
        }
        enet_host_flush(it->second->host);
        enet_host_destroy(it->second->host);
        state.listen_sockets.erase(it);
        return true;
    }

    bool sockets::get_listen_socket_address(listen_socket_handle socket, ip_addr* address)
    {
        using namespace enet_layer_detail;
        library_state& state = *get_state();
        const auto it = state.listen_sockets.find(socket);
        if (it == state.listen_sockets.end() || address == nullptr)
        {
            return false;
        }
        const ENetAddress& bound = it->second->host->address;
        address->set_ipv4(ntohl(bound.host), bound.port);
        return true;
    }

    bool sockets::set_connection_user_data(connection_handle connection, std::int64_t user_data)
    {
        enet_layer_detail::connection_record* record = enet_layer_detail::find_connection(connection);
        if (record == nullptr)
        {
            return false;
        }
        record->options.user_data = user_data;
        return true;
    }

    std::int64_t sockets::get_connection_user_data(connection_handle connection)
    {
        const enet_layer_detail::connection_record* record = enet_layer_detail::find_connection(connection);
        return record == nullptr ? -1 : record->options.user_data;
    }

    result sockets::send_message_to_connection(connection_handle connection, const void* data, std::uint32_t size,
                                               int send_flags, std::int64_t* out_message_number)
    {
        using namespace enet_layer_detail;
        library_state& state = *get_state();
        if (!state.forced_send_results.empty())
        {
            const result forced = state.forced_send_results.front();
            state.forced_send_results.pop_front();
            return forced;
        }
        connection_record* record = find_connection(connection);
        if (record == nullptr || size > max_message_size_send || (data == nullptr && size > 0))
        {
            return result::invalid_param;
        }
        if (record->state == connection_state::closed_by_peer ||
            record->state == connection_state::problem_detected_locally)
        {
            return result::no_connection;
        }
        if (record->state != connection_state::connected || record->peer == nullptr)
        {
            return result::invalid_state;
        }
        if (record->queued_bytes + static_cast<std::int64_t>(size) > record->options.send_buffer_size)
        {
            return result::limit_exceeded;
        }

        const bool is_reliable = (send_flags & send_reliable) != 0;
        const enet_uint32 packet_flags = is_reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
        ENetPacket* packet = enet_packet_create(nullptr, std::size_t{size} + 1, packet_flags);
        if (packet == nullptr)
        {
            return result::fail;
        }
        packet->data[0] = static_cast<std::uint8_t>(wire_kind::data);
        if (size > 0)
        {
            std::memcpy(packet->data + 1, data, size);
        }
        packet->userData = reinterpret_cast<void*>(static_cast<std::uintptr_t>(connection));
        packet->freeCallback = &on_sent_packet_freed;
        record->queued_bytes += size;
        if (is_reliable)
        {
            record->queued_reliable_bytes += size;
        }
        if (enet_peer_send(record->peer, 0, packet) < 0)
        {
            enet_packet_destroy(packet);
            return result::invalid_state;
        }
        if ((send_flags & send_no_nagle) != 0)
        {
            enet_host_flush(record->host);
        }
        record->out_bytes += size;
        ++record->out_packets;
        if (out_message_number != nullptr)
        {
            *out_message_number = record->next_sent_message_number;
        }
        ++record->next_sent_message_number;
        return result::ok;
    }

    int sockets::receive_messages_on_connection(connection_handle connection, message** out_messages, int max_messages)
    {
        using namespace enet_layer_detail;
        service_all();
        connection_record* record = find_connection(connection);
        if (record == nullptr || out_messages == nullptr)
        {
            return -1;
        }
        int count = 0;
        while (count < max_messages && !record->inbox.empty())
        {
            out_messages[count++] = &record->inbox.front()->public_message;
            record->inbox.pop_front();
        }
        return count;
    }

    bool sockets::get_connection_info(connection_handle connection, connection_info* info)
    {
        using namespace enet_layer_detail;
        const connection_record* record = find_connection(connection);
        if (record == nullptr || info == nullptr)
        {
            return false;
        }
        *info = make_status(*record, record->state).info;
        return true;
    }

    result sockets::get_connection_real_time_status(connection_handle connection, connection_real_time_status* status,
                                                    int lane_count, connection_real_time_lane_status* lanes)
    {
        using namespace enet_layer_detail;
        const connection_record* record = find_connection(connection);
        if (record == nullptr)
        {
            return result::no_connection;
        }
        if (lane_count != 0 || lanes != nullptr || status == nullptr)
        {
            return result::invalid_param;
        }
        *status = {};
        status->state = record->state;
        if (record->peer != nullptr)
        {
            status->ping = static_cast<std::int32_t>(record->peer->roundTripTime);
            const float loss =
                static_cast<float>(record->peer->packetLoss) / static_cast<float>(ENET_PEER_PACKET_LOSS_SCALE);
            status->connection_quality_local = std::clamp(1.0f - loss, 0.0f, 1.0f);
            status->connection_quality_remote = status->connection_quality_local;
        }
        status->out_packets_per_sec = record->out_packets_per_sec;
        status->out_bytes_per_sec = record->out_bytes_per_sec;
        status->in_packets_per_sec = record->in_packets_per_sec;
        status->in_bytes_per_sec = record->in_bytes_per_sec;
        // ENet sends as fast as the peer acknowledges; the rate seen is the rate.
        status->send_rate_bytes_per_sec = static_cast<std::int32_t>(std::max(record->out_bytes_per_sec, 1.0f));
        status->pending_reliable = static_cast<std::int32_t>(record->queued_reliable_bytes);
        status->pending_unreliable = static_cast<std::int32_t>(record->queued_bytes - record->queued_reliable_bytes);
        status->sent_unacked_reliable = static_cast<std::int32_t>(record->queued_reliable_bytes);
        if (record->queued_bytes > 0)
        {
            // Sending is limited by acknowledgements, not by a rate: the
            // estimate assumes at least a megabyte a second.
            const double rate = std::max(static_cast<double>(record->out_bytes_per_sec), 1'048'576.0);
            status->queue_time_usec = static_cast<std::int64_t>(record->queued_bytes / rate * 1'000'000.0);
        }
        return result::ok;
    }

    poll_group_handle sockets::create_poll_group()
    {
        enet_layer_detail::library_state& state = *enet_layer_detail::get_state();
        const poll_group_handle handle = state.next_poll_group++;
        state.poll_groups.insert(handle);
        return handle;
    }

    bool sockets::destroy_poll_group(poll_group_handle poll_group)
    {
        enet_layer_detail::library_state& state = *enet_layer_detail::get_state();
        if (state.poll_groups.erase(poll_group) == 0)
        {
            return false;
        }
        for (auto& [handle, record] : state.connections)
        {
            if (record->poll_group == poll_group)
            {
                record->poll_group = invalid_poll_group;
            }
        }
        return true;
    }

    bool sockets::set_connection_poll_group(connection_handle connection, poll_group_handle poll_group)
    {
        using namespace enet_layer_detail;
        library_state& state = *get_state();
        connection_record* record = find_connection(connection);
        if (record == nullptr || (poll_group != invalid_poll_group && !state.poll_groups.contains(poll_group)))
        {
            return false;
        }
        record->poll_group = poll_group;
        return true;
    }

    int sockets::receive_messages_on_poll_group(poll_group_handle poll_group, message** out_messages, int max_messages)
    {
        using namespace enet_layer_detail;
        service_all();
        library_state& state = *get_state();
        if (!state.poll_groups.contains(poll_group) || out_messages == nullptr)
        {
            return -1;
        }
        int count = 0;
        while (count < max_messages)
        {
            // The oldest waiting message of any member, so that arrival order holds.
            connection_record* oldest = nullptr;
            for (auto& [handle, record] : state.connections)
            {
                if (record->poll_group == poll_group && !record->inbox.empty() &&
                    (oldest == nullptr || record->inbox.front()->arrival < oldest->inbox.front()->arrival))
                {
                    oldest = record.get();
                }
            }
            if (oldest == nullptr)
            {
                break;
            }
            out_messages[count++] = &oldest->inbox.front()->public_message;
            oldest->inbox.pop_front();
        }
        return count;
    }

    void sockets::run_callbacks()
    {
        using namespace enet_layer_detail;
        service_all();
        // Only what was posted before this call: a callback that closes a
        // connection posts more, delivered next time.
        std::deque<pending_callback> due;
        due.swap(get_state()->pending_callbacks);
        for (pending_callback& pending : due)
        {
            pending.callback(&pending.status);
        }
    }

    void utils::set_debug_output_function(debug_output_type detail_level, debug_output_function function)
    {
        enet_layer_detail::debug_detail_level = function == nullptr ? debug_output_type::none : detail_level;
        enet_layer_detail::debug_function = function;
    }

    get_config_value_result utils::get_config_value(config_key key, config_scope scope, std::intptr_t scope_object,
                                                    config_data_type* out_type, void* out_value, std::size_t* size)
    {
        using namespace enet_layer_detail;
        if (size == nullptr)
        {
            return get_config_value_result::bad_value;
        }
        std::int32_t value = 0;
        connection_options defaults;
        const connection_record* record = nullptr;
        if (scope == config_scope::connection)
        {
            record = find_connection(static_cast<connection_handle>(scope_object));
            if (record == nullptr)
            {
                return get_config_value_result::bad_scope_object;
            }
        }
        const connection_options& options = record != nullptr ? record->options : defaults;
        const std::int32_t mtu = record != nullptr && record->peer != nullptr
                                     ? static_cast<std::int32_t>(record->peer->mtu)
                                     : static_cast<std::int32_t>(ENET_HOST_DEFAULT_MTU);
        switch (key)
        {
        case config_key::mtu_packet_size:
            value = mtu;
            break;
        case config_key::mtu_data_size:
            value = mtu - message_overhead;
            break;
        case config_key::timeout_initial:
            value = static_cast<std::int32_t>(options.timeout_initial_ms);
            break;
        case config_key::timeout_connected:
            value = static_cast<std::int32_t>(options.timeout_connected_ms);
            break;
        case config_key::send_buffer_size:
            value = static_cast<std::int32_t>(options.send_buffer_size);
            break;
        default:
            return get_config_value_result::bad_value;
        }
        if (out_type != nullptr)
        {
            *out_type = config_data_type::int32;
        }
        if (out_value == nullptr || *size < sizeof(value))
        {
            *size = sizeof(value);
            return get_config_value_result::buffer_too_small;
        }
        std::memcpy(out_value, &value, sizeof(value));
        *size = sizeof(value);
        return record != nullptr ? get_config_value_result::ok : get_config_value_result::ok_inherited;
    }

    bool init(const void* identity, char* error_text)
    {
        using namespace enet_layer_detail;
        const auto fail = [error_text](const char* why) {
            if (error_text != nullptr)
            {
                std::snprintf(error_text, 1024, "%s", why);
            }
            return false;
        };
        if (identity != nullptr)
        {
            return fail("identities are not supported");
        }
        if (get_state() != nullptr)
        {
            return fail("already initialised");
        }
        if (enet_initialize() != 0)
        {
            return fail("enet_initialize failed");
        }
        get_state() = std::make_unique<library_state>();
        const ENetVersion version = enet_linked_version();
        emit(debug_output_type::msg, "networking sockets over ENet {}.{}.{} started", ENET_VERSION_GET_MAJOR(version),
             ENET_VERSION_GET_MINOR(version), ENET_VERSION_GET_PATCH(version));
        return true;
    }

    void kill()
    {
        using namespace enet_layer_detail;
        std::unique_ptr<library_state>& state = get_state();
        if (state == nullptr)
        {
            return;
        }
        state->is_shutting_down = true;
        for (auto& [handle, record] : state->connections)
        {
            release_inbox(*record);
            if (record->peer != nullptr)
            {
                record->peer->data = nullptr;
            }
            if (record->owns_host && record->host != nullptr)
            {
                enet_host_destroy(record->host);
            }
        }
        for (auto& [handle, listener] : state->listen_sockets)
        {
            enet_host_destroy(listener->host);
        }
        for (const lingering_host& lingering : state->lingering_hosts)
        {
            enet_host_destroy(lingering.host);
        }
        state.reset();
        enet_deinitialize();
        emit(debug_output_type::msg, "networking sockets stopped");
    }

    sockets* get_sockets()
    {
        auto& state = enet_layer_detail::get_state();
        return state == nullptr ? nullptr : &state->sockets_interface;
    }

    utils* get_utils()
    {
        return &enet_layer_detail::utils_interface;
    }

    namespace test_hooks
    {
        void force_send_result(result value)
        {
            if (auto& state = enet_layer_detail::get_state())
            {
                state->forced_send_results.push_back(value);
            }
        }

        void clear_forced_send_results()
        {
            if (auto& state = enet_layer_detail::get_state())
            {
                state->forced_send_results.clear();
            }
        }

        void drop_peer(connection_handle connection)
        {
            using namespace enet_layer_detail;
            connection_record* record = find_connection(connection);
            if (record == nullptr)
            {
                return;
            }
            detach_peer(*get_state(), *record, false);
            if (is_open(record->state))
            {
                record->end_reason = end_reason_misc_generic;
                record->end_debug = "peer dropped by a test";
                set_connection_state(*record, connection_state::problem_detected_locally);
            }
        }
    } // namespace test_hooks
} // namespace velk::sdk::networking_sockets
