#include "engine/networking/connection_status_changed_handler.h"
#include "engine/networking/ip_end_point.h"
#include "engine/networking/steam_networking.h"
#include "engine/networking/steam_networking_callback_dispatcher.h"

#include "support/handler_recorder.h"
#include "support/loopback_connection_pair.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velk
{
    namespace steam_networking_tests_detail
    {
        namespace ns = sdk::networking_sockets;

        class recording_handler final : public connection_status_changed_handler
        {
          public:
            void on_connection_status_changed(const ns::connection_status_changed& status) override
            {
                changes.push_back(status);
            }

            bool has_seen(ns::connection_state state) const
            {
                return std::any_of(changes.begin(), changes.end(),
                                   [state](const auto& change) { return change.info.state == state; });
            }

            std::vector<ns::connection_status_changed> changes;
        };

        TEST(steam_networking, texts_of_connection_states)
        {
            using enum ns::connection_state;
            EXPECT_EQ(to_string(none), "None");
            EXPECT_EQ(to_string(connecting), "Connecting");
            EXPECT_EQ(to_string(finding_route), "FindingRoute");
            EXPECT_EQ(to_string(connected), "Connected");
            EXPECT_EQ(to_string(closed_by_peer), "ClosedByPeer");
            EXPECT_EQ(to_string(problem_detected_locally), "ProblemDetectedLocally");
            for (const ns::connection_state inside : {fin_wait, linger, dead, force_32_bit})
            {
                EXPECT_EQ(to_string(inside), "???");
            }
            EXPECT_EQ(to_string(static_cast<ns::connection_state>(6)), "");
        }

        TEST(steam_networking, texts_of_end_points_and_addresses)
        {
            EXPECT_EQ(to_string(ip_end_point{"localhost", network_port()}), "localhost:none");
            EXPECT_EQ(to_string(ip_end_point{"10.0.0.2", network_port(27015)}), "10.0.0.2:27015");
            ns::ip_addr address;
            address.set_ipv4(0x7f000001, 7);
            EXPECT_EQ(steam_networking::ip_address_to_string(address), "127.0.0.1:7");
        }

        TEST(steam_networking, debug_output_names_the_four_serious_levels_and_passes_the_rest_bare)
        {
            testing::handler_recorder recorder(error_handler_result::skip, true);
            using enum ns::debug_output_type;
            steam_networking::debug_output(msg, "plain");
            steam_networking::debug_output(error, "broken");
            steam_networking::debug_output(bug, "b");
            steam_networking::debug_output(important, "i");
            steam_networking::debug_output(warning, "w");
            steam_networking::debug_output(verbose, "v");
            EXPECT_EQ(recorder.log_texts(), (std::vector<std::string>{"plain", "[Error] broken", "[Bug] b",
                                                                      "[Important] i", "[Warning] w", "v"}));
        }

        TEST(steam_networking, start_routes_the_library_output_to_the_log_and_a_second_start_alerts)
        {
            testing::handler_recorder recorder(error_handler_result::skip, true);
            ASSERT_TRUE(steam_networking::initialize());
            EXPECT_FALSE(steam_networking::initialize());
            steam_networking::shutdown();
            EXPECT_EQ(recorder.alert_texts(),
                      (std::vector<std::string>{"GameNetworkingSockets_Init failed. already initialised"}));
            EXPECT_FALSE(recorder.log_texts().empty());
            EXPECT_EQ(ns::get_sockets(), nullptr);
        }

        class dispatcher_test : public ::testing::Test
        {
          protected:
            void SetUp() override { ASSERT_TRUE(steam_networking::initialize()); }
            void TearDown() override
            {
                steam_networking::shutdown();
                ns::get_utils()->set_debug_output_function(ns::debug_output_type::none, nullptr);
            }

            steam_networking_callback_dispatcher& dispatcher = steam_networking_callback_dispatcher::get();
        };

        TEST_F(dispatcher_test, registering_appends_the_callback_and_the_id_as_user_data)
        {
            testing::handler_recorder recorder(error_handler_result::skip, true);
            recording_handler handler;
            std::vector<ns::config_value> options(1);
            dispatcher.add_connection_status_changed_callback(2345, &handler, options);
            ASSERT_EQ(options.size(), 3u);
            EXPECT_EQ(options[1].key, ns::config_key::callback_connection_status_changed);
            EXPECT_EQ(options[1].type, ns::config_data_type::ptr);
            EXPECT_EQ(options[2].key, ns::config_key::connection_user_data);
            EXPECT_EQ(options[2].type, ns::config_data_type::int64);
            EXPECT_EQ(options[2].value.int64, 2345);

            // A second registration under the id is refused and leaves the options alone.
            recording_handler other;
            dispatcher.add_connection_status_changed_callback(2345, &other, options);
            EXPECT_EQ(recorder.assert_texts(),
                      (std::vector<std::string>{"_callback_map.find(id) == _callback_map.end()"}));
            EXPECT_EQ(options.size(), 3u);

            // Removing with another handler keeps the registration.
            dispatcher.remove_connection_status_changed_callback(2345, &other);
            ns::connection_status_changed status;
            status.info.user_data = 2345;
            status.info.state = ns::connection_state::connecting;
            steam_networking_callback_dispatcher::on_connection_status_changed(&status);
            EXPECT_EQ(handler.changes.size(), 1u);

            dispatcher.remove_connection_status_changed_callback(2345, &handler);
            std::vector<std::string> registrations = recorder.log_texts();
            std::erase_if(registrations, [](const std::string& text) {
                return text.find("connection_status_changed_callback") == std::string::npos;
            });
            EXPECT_EQ(registrations, (std::vector<std::string>{"Added connection_status_changed_callback [2345]",
                                                               "Removed connection_status_changed_callback [2345]"}));
        }

        TEST_F(dispatcher_test, a_change_for_an_unregistered_id_is_logged_unless_its_state_is_none)
        {
            testing::handler_recorder recorder(error_handler_result::skip, true);
            ns::connection_status_changed status;
            status.connection = 77;
            status.info.user_data = 1234;
            status.info.state = ns::connection_state::none;
            steam_networking_callback_dispatcher::on_connection_status_changed(&status);
            EXPECT_TRUE(recorder.log_texts().empty());
            status.info.state = ns::connection_state::closed_by_peer;
            steam_networking_callback_dispatcher::on_connection_status_changed(&status);
            EXPECT_EQ(
                recorder.log_texts(),
                (std::vector<std::string>{
                    "Ignoring SteamNetConnectionStatusChangedCallback_t (handler unregistered?). hConn=77 (1234)"}));
        }

        TEST_F(dispatcher_test, run_callbacks_routes_each_connection_to_the_owner_of_its_id)
        {
            recording_handler client;
            recording_handler server;
            std::vector<ns::config_value> server_options;
            std::vector<ns::config_value> client_options;
            dispatcher.add_connection_status_changed_callback(2345, &server, server_options);
            dispatcher.add_connection_status_changed_callback(1234, &client, client_options);

            ns::ip_addr address;
            address.parse_string("127.0.0.1:0");
            const ns::listen_socket_handle listen_socket = ns::get_sockets()->create_listen_socket_ip(
                address, static_cast<int>(server_options.size()), server_options.data());
            ASSERT_TRUE(ns::get_sockets()->get_listen_socket_address(listen_socket, &address));
            address.set_ipv4(0x7f000001, address.port);
            const ns::connection_handle connection = ns::get_sockets()->connect_by_ip_address(
                address, static_cast<int>(client_options.size()), client_options.data());

            const auto pump = [&](const std::function<bool()>& condition) {
                return testing::pump_until([&] {
                    dispatcher.run_callbacks();
                    return condition();
                });
            };
            ASSERT_TRUE(pump([&] { return server.has_seen(ns::connection_state::connecting); }));
            const ns::connection_handle accepted = server.changes.back().connection;
            EXPECT_EQ(ns::get_sockets()->accept_connection(accepted), ns::result::ok);
            ASSERT_TRUE(pump([&] { return client.has_seen(ns::connection_state::connected); }));
            for (const auto& change : client.changes)
            {
                EXPECT_EQ(change.connection, connection);
                EXPECT_EQ(change.info.user_data, 1234);
            }
            for (const auto& change : server.changes)
            {
                EXPECT_EQ(change.connection, accepted);
                EXPECT_EQ(change.info.user_data, 2345);
            }

            ns::get_sockets()->close_connection(connection, 1000, "bye", false);
            dispatcher.remove_connection_status_changed_callback(1234, &client);
            ASSERT_TRUE(pump([&] { return server.has_seen(ns::connection_state::closed_by_peer); }));
            EXPECT_STREQ(server.changes.back().info.end_debug, "bye");
            ns::get_sockets()->close_connection(accepted, 0, nullptr, false);
            ns::get_sockets()->close_listen_socket(listen_socket);
            dispatcher.run_callbacks();
            dispatcher.remove_connection_status_changed_callback(2345, &server);
        }
    } // namespace steam_networking_tests_detail
} // namespace velk
