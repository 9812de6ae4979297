#pragma once

#include "sdk/networking_sockets/networking_sockets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

namespace velk::testing
{
    // Every status change delivered to record_status_change, in order.
    std::vector<sdk::networking_sockets::connection_status_changed>& recorded_status_changes();
    void record_status_change(sdk::networking_sockets::connection_status_changed* status);

    // Runs the library's callbacks until the condition holds or the time is up.
    bool pump_until(const std::function<bool()>& condition,
                    std::chrono::milliseconds time_limit = std::chrono::seconds(10));

    // Tests with the networking library running from set-up to teardown.
    class networking_library_test : public ::testing::Test
    {
      protected:
        void SetUp() override;
        void TearDown() override;
    };

    // A listen socket on 127.0.0.1 (a port the system picks) and one client
    // connected to it and accepted, both reporting to record_status_change.
    // The library must be running.
    class loopback_connection_pair
    {
      public:
        struct options
        {
            std::int32_t send_buffer_size = sdk::networking_sockets::default_send_buffer_size;
            std::int32_t timeout_ms = 5'000;
        };

        loopback_connection_pair();
        explicit loopback_connection_pair(const options& chosen);
        ~loopback_connection_pair();

        loopback_connection_pair(const loopback_connection_pair&) = delete;
        loopback_connection_pair& operator=(const loopback_connection_pair&) = delete;

        bool is_connected() const { return _is_connected; }
        std::uint16_t get_port() const { return _port; }
        sdk::networking_sockets::listen_socket_handle listen_socket() const { return _listen_socket; }
        sdk::networking_sockets::connection_handle server_connection() const { return _server_connection; }
        sdk::networking_sockets::connection_handle client_connection() const { return _client_connection; }

        // Receives on the connection until count messages arrived or the time
        // is up; the send flags of each message go to flags when asked for.
        std::vector<std::vector<std::uint8_t>> receive(sdk::networking_sockets::connection_handle connection,
                                                       std::size_t count,
                                                       std::chrono::milliseconds time_limit = std::chrono::seconds(10),
                                                       std::vector<std::int32_t>* flags = nullptr);

      private:
        sdk::networking_sockets::listen_socket_handle _listen_socket = 0;
        sdk::networking_sockets::connection_handle _server_connection = 0;
        sdk::networking_sockets::connection_handle _client_connection = 0;
        std::uint16_t _port = 0;
        bool _is_connected = false;
    };
} // namespace velk::testing
