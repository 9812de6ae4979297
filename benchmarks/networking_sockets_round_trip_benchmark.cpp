#include "sdk/networking_sockets/networking_sockets.h"

#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
    namespace ns = velk::sdk::networking_sockets;

    constexpr std::size_t message_size = 64;
    constexpr auto give_up_after = std::chrono::seconds(5);

    std::vector<ns::connection_status_changed> round_trip_changes;

    void remember_change(ns::connection_status_changed* status)
    {
        round_trip_changes.push_back(*status);
    }

    // Waits for one message on the connection, servicing the sockets.
    bool receive_one(ns::connection_handle connection)
    {
        const auto deadline = std::chrono::steady_clock::now() + give_up_after;
        ns::message* message = nullptr;
        while (ns::get_sockets()->receive_messages_on_connection(connection, &message, 1) != 1)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                return false;
            }
        }
        message->release();
        return true;
    }

    // A reliable 64-byte message to the server and back through the layer.
    void layer_round_trip(benchmark::State& state)
    {
        char error[1024] = {};
        if (!ns::init(nullptr, error))
        {
            state.SkipWithError(error);
            return;
        }
        ns::sockets& sockets = *ns::get_sockets();
        ns::config_value callback;
        callback.set_ptr(ns::config_key::callback_connection_status_changed, reinterpret_cast<void*>(&remember_change));
        ns::ip_addr address;
        address.parse_string("127.0.0.1:0");
        const ns::listen_socket_handle listen_socket = sockets.create_listen_socket_ip(address, 1, &callback);
        sockets.get_listen_socket_address(listen_socket, &address);
        address.set_ipv4(0x7f000001, address.port);
        const ns::connection_handle client = sockets.connect_by_ip_address(address, 1, &callback);
        ns::connection_handle server = ns::invalid_connection;
        bool is_connected = false;
        const auto deadline = std::chrono::steady_clock::now() + give_up_after;
        while (!is_connected && std::chrono::steady_clock::now() < deadline)
        {
            sockets.run_callbacks();
            for (const ns::connection_status_changed& change : round_trip_changes)
            {
                if (change.info.listen_socket == listen_socket && server == ns::invalid_connection)
                {
                    server = change.connection;
                    sockets.accept_connection(server);
                }
                is_connected = is_connected ||
                               (change.connection == client && change.info.state == ns::connection_state::connected);
            }
        }
        const std::vector<std::uint8_t> payload(message_size, 0x42);
        for (auto _ : state)
        {
            if (!is_connected)
            {
                state.SkipWithError("no connection");
                break;
            }
            sockets.send_message_to_connection(client, payload.data(), message_size, ns::send_reliable_no_nagle,
                                               nullptr);
            if (!receive_one(server))
            {
                state.SkipWithError("lost a message");
                break;
            }
            sockets.send_message_to_connection(server, payload.data(), message_size, ns::send_reliable_no_nagle,
                                               nullptr);
            if (!receive_one(client))
            {
                state.SkipWithError("lost a message");
                break;
            }
        }
        sockets.close_connection(client, 0, nullptr, false);
        sockets.close_connection(server, 0, nullptr, false);
        sockets.close_listen_socket(listen_socket);
        ns::kill();
        round_trip_changes.clear();
    }

    // Services the host until a packet arrives on it.
    bool raw_receive_one(ENetHost* host)
    {
        const auto deadline = std::chrono::steady_clock::now() + give_up_after;
        ENetEvent event;
        for (;;)
        {
            while (enet_host_service(host, &event, 0) > 0)
            {
                if (event.type == ENET_EVENT_TYPE_RECEIVE)
                {
                    enet_packet_destroy(event.packet);
                    return true;
                }
            }
            if (std::chrono::steady_clock::now() > deadline)
            {
                return false;
            }
        }
    }

    // The same exchange straight over ENet.
    void raw_enet_round_trip(benchmark::State& state)
    {
        if (enet_initialize() != 0)
        {
            state.SkipWithError("enet_initialize failed");
            return;
        }
        ENetAddress listen_address{};
        listen_address.host = ENET_HOST_ANY;
        listen_address.port = 0;
        ENetHost* server_host = enet_host_create(&listen_address, 4, 1, 0, 0);
        ENetHost* client_host = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetAddress server_address{};
        enet_address_set_host_ip(&server_address, "127.0.0.1");
        server_address.port = server_host->address.port;
        ENetPeer* client_peer = enet_host_connect(client_host, &server_address, 1, 0);
        ENetPeer* server_peer = nullptr;
        bool is_client_connected = false;
        const auto deadline = std::chrono::steady_clock::now() + give_up_after;
        while ((server_peer == nullptr || !is_client_connected) && std::chrono::steady_clock::now() < deadline)
        {
            ENetEvent event;
            while (enet_host_service(server_host, &event, 0) > 0)
            {
                if (event.type == ENET_EVENT_TYPE_CONNECT)
                {
                    server_peer = event.peer;
                }
            }
            while (enet_host_service(client_host, &event, 0) > 0)
            {
                is_client_connected = is_client_connected || event.type == ENET_EVENT_TYPE_CONNECT;
            }
        }
        const std::vector<std::uint8_t> payload(message_size, 0x42);
        for (auto _ : state)
        {
            if (server_peer == nullptr || !is_client_connected)
            {
                state.SkipWithError("no connection");
                break;
            }
            enet_peer_send(client_peer, 0, enet_packet_create(payload.data(), message_size, ENET_PACKET_FLAG_RELIABLE));
            enet_host_flush(client_host);
            if (!raw_receive_one(server_host))
            {
                state.SkipWithError("lost a message");
                break;
            }
            enet_peer_send(server_peer, 0, enet_packet_create(payload.data(), message_size, ENET_PACKET_FLAG_RELIABLE));
            enet_host_flush(server_host);
            if (!raw_receive_one(client_host))
            {
                state.SkipWithError("lost a message");
                break;
            }
        }
        enet_host_destroy(client_host);
        enet_host_destroy(server_host);
        enet_deinitialize();
    }
} // namespace

BENCHMARK(layer_round_trip)->Unit(benchmark::kMicrosecond);
BENCHMARK(raw_enet_round_trip)->Unit(benchmark::kMicrosecond);
