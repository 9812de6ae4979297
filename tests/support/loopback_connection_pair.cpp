#include "support/loopback_connection_pair.h"

#include <thread>

namespace velk::testing
{
    std::vector<sdk::networking_sockets::connection_status_changed>& recorded_status_changes()
    {
        static std::vector<sdk::networking_sockets::connection_status_changed> changes;
        return changes;
    }

    void record_status_change(sdk::networking_sockets::connection_status_changed* status)
    {
        recorded_status_changes().push_back(*status);
    }

    bool pump_until(const std::function<bool()>& condition, std::chrono::milliseconds time_limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + time_limit;
        for (;;)
        {
            if (sdk::networking_sockets::sockets* sockets = sdk::networking_sockets::get_sockets())
            {
                sockets->run_callbacks();
            }
            if (condition())
            {
                return true;
            }
            if (std::chrono::steady_clock::now() >= deadline)
            {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void networking_library_test::SetUp()
    {
        char error[1024] = {};
        ASSERT_TRUE(sdk::networking_sockets::init(nullptr, error)) << error;
        recorded_status_changes().clear();
    }

    void networking_library_test::TearDown()
    {
        sdk::networking_sockets::test_hooks::clear_forced_send_results();
        sdk::networking_sockets::kill();
        recorded_status_changes().clear();
    }

    loopback_connection_pair::loopback_connection_pair() : loopback_connection_pair(options{}) {}

    loopback_connection_pair::loopback_connection_pair(const options& chosen)
    {
        namespace ns = sdk::networking_sockets;
        ns::sockets* sockets = ns::get_sockets();
        if (sockets == nullptr)
        {
            return;
        }
        std::vector<ns::config_value> values(4);
        values[0].set_ptr(ns::config_key::callback_connection_status_changed,
                          reinterpret_cast<void*>(&record_status_change));
        values[1].set_int32(ns::config_key::send_buffer_size, chosen.send_buffer_size);
        values[2].set_int32(ns::config_key::timeout_initial, chosen.timeout_ms);
        values[3].set_int32(ns::config_key::timeout_connected, chosen.timeout_ms);

        ns::ip_addr listen_address;
        listen_address.parse_string("127.0.0.1:0");
        _listen_socket =
            sockets->create_listen_socket_ip(listen_address, static_cast<int>(values.size()), values.data());
        ns::ip_addr bound;
        if (_listen_socket == ns::invalid_listen_socket || !sockets->get_listen_socket_address(_listen_socket, &bound))
        {
            return;
        }
        _port = bound.port;
        ns::ip_addr server_address;
        server_address.set_ipv4(0x7f000001, _port);
        _client_connection =
            sockets->connect_by_ip_address(server_address, static_cast<int>(values.size()), values.data());
        if (_client_connection == ns::invalid_connection)
        {
            return;
        }
        const bool was_seen = pump_until([this, sockets] {
            for (const ns::connection_status_changed& change : recorded_status_changes())
            {
                if (change.info.listen_socket == _listen_socket &&
                    change.info.state == ns::connection_state::connecting &&
                    _server_connection == ns::invalid_connection)
                {
                    _server_connection = change.connection;
                    sockets->accept_connection(_server_connection);
                }
            }
            return _server_connection != ns::invalid_connection;
        });
        if (!was_seen)
        {
            return;
        }
        _is_connected = pump_until([this] {
            for (const ns::connection_status_changed& change : recorded_status_changes())
            {
                if (change.connection == _client_connection && change.info.state == ns::connection_state::connected)
                {
                    return true;
                }
            }
            return false;
        });
    }

    loopback_connection_pair::~loopback_connection_pair()
    {
        namespace ns = sdk::networking_sockets;
        if (ns::sockets* sockets = ns::get_sockets())
        {
            sockets->close_connection(_client_connection, 0, nullptr, false);
            sockets->close_connection(_server_connection, 0, nullptr, false);
            sockets->close_listen_socket(_listen_socket);
            sockets->run_callbacks();
        }
        recorded_status_changes().clear();
    }

    std::vector<std::vector<std::uint8_t>> loopback_connection_pair::receive(
        sdk::networking_sockets::connection_handle connection, std::size_t count, std::chrono::milliseconds time_limit,
        std::vector<std::int32_t>* flags)
    {
        namespace ns = sdk::networking_sockets;
        std::vector<std::vector<std::uint8_t>> received;
        pump_until(
            [&] {
                ns::message* messages[16] = {};
                const int got = ns::get_sockets()->receive_messages_on_connection(connection, messages, 16);
                for (int i = 0; i < got; ++i)
                {
                    const auto* bytes = static_cast<const std::uint8_t*>(messages[i]->data);
                    received.emplace_back(bytes, bytes + messages[i]->size);
                    if (flags != nullptr)
                    {
                        flags->push_back(messages[i]->flags);
                    }
                    messages[i]->release();
                }
                return received.size() >= count;
            },
            time_limit);
        return received;
    }
} // namespace velk::testing
