#include "sdk/networking_sockets/networking_sockets.h"

#include "support/loopback_connection_pair.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace velk
{
    namespace networking_sockets_tests_detail
    {
        namespace ns = sdk::networking_sockets;

        class networking_sockets_test : public testing::networking_library_test
        {
          protected:
            static ns::sockets& sockets() { return *ns::get_sockets(); }

            // The states the connection went through, in order.
            static std::vector<ns::connection_state> states_of(ns::connection_handle connection)
            {
                std::vector<ns::connection_state> states;
                for (const ns::connection_status_changed& change : testing::recorded_status_changes())
                {
                    if (change.connection == connection)
                    {
                        states.push_back(change.info.state);
                    }
                }
                return states;
            }

            static const ns::connection_status_changed* last_change_of(ns::connection_handle connection)
            {
                const ns::connection_status_changed* last = nullptr;
                for (const ns::connection_status_changed& change : testing::recorded_status_changes())
                {
                    if (change.connection == connection)
                    {
                        last = &change;
                    }
                }
                return last;
            }

            static std::vector<std::uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }
        };

        TEST_F(networking_sockets_test, connecting_and_accepting_goes_through_the_states_on_both_sides)
        {
            testing::loopback_connection_pair pair;
            ASSERT_TRUE(pair.is_connected());
            EXPECT_NE(pair.get_port(), 0);
            using enum ns::connection_state;
            EXPECT_EQ(states_of(pair.client_connection()), (std::vector{connecting, connected}));
            EXPECT_EQ(states_of(pair.server_connection()), (std::vector{connecting, connected}));

            ns::connection_info info;
            ASSERT_TRUE(sockets().get_connection_info(pair.server_connection(), &info));
            EXPECT_EQ(info.listen_socket, pair.listen_socket());
            EXPECT_EQ(info.remote_address.get_ipv4(), 0x7f000001u);
        }

        TEST_F(networking_sockets_test, reliable_and_unreliable_messages_arrive_in_order_both_ways)
        {
            testing::loopback_connection_pair pair;
            ASSERT_TRUE(pair.is_connected());
            for (const auto& [from, to] : {std::pair{pair.client_connection(), pair.server_connection()},
                                          std::pair{pair.server_connection(), pair.client_connection()}})
            {
                std::vector<std::vector<std::uint8_t>> sent;
                for (int i = 0; i < 20; ++i)
                {
                    const int flags = i % 2 == 0 ? ns::send_reliable_no_nagle : ns::send_unreliable_no_nagle;
                    sent.push_back(bytes_of(fmt::format("message {} flags {}", i, flags)));
                    std::int64_t number = 0;
                    ASSERT_EQ(sockets().send_message_to_connection(from, sent.back().data(),
                                                                   static_cast<std::uint32_t>(sent.back().size()),
                                                                   flags, &number),
                              ns::result::ok);
                    EXPECT_GT(number, 0);
                }
                EXPECT_EQ(pair.receive(to, sent.size()), sent);
            }
        }

        TEST_F(networking_sockets_test, the_largest_message_arrives_whole_and_a_larger_one_is_refused)
        {
            testing::loopback_connection_pair::options options;
            options.send_buffer_size = 2 * ns::max_message_size_send;
            testing::loopback_connection_pair pair(options);
            ASSERT_TRUE(pair.is_connected());
            std::vector<std::uint8_t> largest(ns::max_message_size_send);
            for (std::size_t i = 0; i < largest.size(); ++i)
            {
                largest[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
            }
            ASSERT_EQ(sockets().send_message_to_connection(pair.client_connection(), largest.data(),
                                                           ns::max_message_size_send, ns::send_reliable_no_nagle,
                                                           nullptr),
                      ns::result::ok);
            EXPECT_EQ(sockets().send_message_to_connection(pair.client_connection(), largest.data(),
                                                           ns::max_message_size_send + 1, ns::send_reliable_no_nagle,
                                                           nullptr),
                      ns::result::invalid_param);
            const auto received = pair.receive(pair.server_connection(), 1);
            ASSERT_EQ(received.size(), 1u);
            EXPECT_EQ(received[0], largest);
        }

        TEST_F(networking_sockets_test, sends_answer_limit_exceeded_past_the_send_buffer_until_the_peer_takes_the_data)
        {
            testing::loopback_connection_pair::options options;
            options.send_buffer_size = 4096;
            testing::loopback_connection_pair pair(options);
            ASSERT_TRUE(pair.is_connected());
            const std::vector<std::uint8_t> data(3000, 0x5a);
            EXPECT_EQ(sockets().send_message_to_connection(pair.client_connection(), data.data(), 3000,
                                                           ns::send_reliable_no_nagle, nullptr),
                      ns::result::ok);
            EXPECT_EQ(sockets().send_message_to_connection(pair.client_connection(), data.data(), 3000,
                                                           ns::send_reliable_no_nagle, nullptr),
                      ns::result::limit_exceeded);
            ASSERT_EQ(pair.receive(pair.server_connection(), 1).size(), 1u);
            // Once acknowledged, the bytes no longer count.
            EXPECT_TRUE(testing::pump_until([&] {
                return sockets().send_message_to_connection(pair.client_connection(), data.data(), 3000,
                                                            ns::send_reliable_no_nagle, nullptr) == ns::result::ok;
            }));
        }

        TEST_F(networking_sockets_test, closing_hands_the_reason_and_text_to_the_peer_after_what_was_sent_before)
        {
            testing::loopback_connection_pair pair;
            ASSERT_TRUE(pair.is_connected());
            const auto last = bytes_of("last words");
            ASSERT_EQ(sockets().send_message_to_connection(pair.server_connection(), last.data(),
                                                           static_cast<std::uint32_t>(last.size()),
                                                           ns::send_reliable_no_nagle, nullptr),
                      ns::result::ok);
            ASSERT_TRUE(sockets().close_connection(pair.server_connection(), 1005, "kicked_from_server", true));
            EXPECT_FALSE(sockets().close_connection(pair.server_connection(), 0, nullptr, false));

            ASSERT_TRUE(testing::pump_until([&] {
                const auto* change = last_change_of(pair.client_connection());
                return change != nullptr && change->info.state == ns::connection_state::closed_by_peer;
            }));
            const auto* closed = last_change_of(pair.client_connection());
            EXPECT_EQ(closed->old_state, ns::connection_state::connected);
            EXPECT_EQ(closed->info.end_reason, 1005);
            EXPECT_STREQ(closed->info.end_debug, "kicked_from_server");
            // The closing side's last word about its own handle is the None state.
            ASSERT_NE(last_change_of(pair.server_connection()), nullptr);
            EXPECT_EQ(last_change_of(pair.server_connection())->info.state, ns::connection_state::none);

            // Messages that came before the close can still be read; sending has ended.
            ns::message* messages[4] = {};
            ASSERT_EQ(sockets().receive_messages_on_connection(pair.client_connection(), messages, 4), 1);
            EXPECT_EQ(std::string(static_cast<const char*>(messages[0]->data), messages[0]->size), "last words");
            messages[0]->release();
            EXPECT_EQ(sockets().send_message_to_connection(pair.client_connection(), last.data(), 1,
                                                           ns::send_reliable_no_nagle, nullptr),
                      ns::result::no_connection);
            EXPECT_EQ(sockets().send_message_to_connection(pair.server_connection(), last.data(), 1,
                                                           ns::send_reliable_no_nagle, nullptr),
                      ns::result::invalid_param);
        }

        TEST_F(networking_sockets_test, a_peer_that_falls_silent_times_out)
        {
            testing::loopback_connection_pair::options options;
            options.timeout_ms = 600;
            testing::loopback_connection_pair pair(options);
            ASSERT_TRUE(pair.is_connected());
            ns::test_hooks::drop_peer(pair.client_connection());
            ASSERT_TRUE(testing::pump_until(
                [&] {
                    const auto* change = last_change_of(pair.server_connection());
                    return change != nullptr && change->info.state == ns::connection_state::problem_detected_locally;
                },
                std::chrono::seconds(10)));
            EXPECT_EQ(last_change_of(pair.server_connection())->info.end_reason, ns::end_reason_misc_timeout);
        }

        TEST_F(networking_sockets_test, a_connect_to_a_port_nobody_answers_times_out)
        {
            std::vector<ns::config_value> values(2);
            values[0].set_ptr(ns::config_key::callback_connection_status_changed,
                              reinterpret_cast<void*>(&testing::record_status_change));
            values[1].set_int32(ns::config_key::timeout_initial, 300);
            // A port that was just bound and closed again has nobody behind it.
            ns::ip_addr address;
            address.parse_string("127.0.0.1:0");
            const ns::listen_socket_handle probe = sockets().create_listen_socket_ip(address, 0, nullptr);
            ASSERT_TRUE(sockets().get_listen_socket_address(probe, &address));
            sockets().close_listen_socket(probe);
            address.set_ipv4(0x7f000001, address.port);

            const ns::connection_handle connection = sockets().connect_by_ip_address(address, 2, values.data());
            ASSERT_NE(connection, ns::invalid_connection);
            ASSERT_TRUE(testing::pump_until([&] {
                const auto* change = last_change_of(connection);
                return change != nullptr && change->info.state == ns::connection_state::problem_detected_locally;
            }));
            EXPECT_EQ(sockets().send_message_to_connection(connection, "x", 1, ns::send_reliable_no_nagle, nullptr),
                      ns::result::no_connection);
            EXPECT_TRUE(sockets().close_connection(connection, 0, nullptr, false));
        }

        TEST_F(networking_sockets_test, a_poll_group_delivers_its_members_messages_in_arrival_order)
        {
            testing::loopback_connection_pair first;
            testing::loopback_connection_pair second;
            ASSERT_TRUE(first.is_connected() && second.is_connected());
            const ns::poll_group_handle group = sockets().create_poll_group();
            ASSERT_TRUE(sockets().set_connection_poll_group(first.server_connection(), group));
            ASSERT_TRUE(sockets().set_connection_poll_group(second.server_connection(), group));
            EXPECT_FALSE(sockets().set_connection_poll_group(first.server_connection(), group + 100));

            const auto send = [&](ns::connection_handle connection, const char* text) {
                ASSERT_EQ(sockets().send_message_to_connection(connection, text,
                                                               static_cast<std::uint32_t>(std::strlen(text)),
                                                               ns::send_reliable_no_nagle, nullptr),
                          ns::result::ok);
                // Each arrives before the next is sent.
                testing::pump_until([] { return false; }, std::chrono::milliseconds(50));
            };
            send(first.client_connection(), "a");
            send(second.client_connection(), "b");
            send(first.client_connection(), "c");

            std::string order;
            std::vector<ns::connection_handle> from;
            testing::pump_until([&] {
                ns::message* messages[2] = {};
                const int got = sockets().receive_messages_on_poll_group(group, messages, 2);
                for (int i = 0; i < got; ++i)
                {
                    order += std::string(static_cast<const char*>(messages[i]->data), messages[i]->size);
                    from.push_back(messages[i]->connection);
                    messages[i]->release();
                }
                return order.size() >= 3;
            });
            EXPECT_EQ(order, "abc");
            EXPECT_EQ(from,
                      (std::vector{first.server_connection(), second.server_connection(), first.server_connection()}));
            EXPECT_EQ(sockets().receive_messages_on_poll_group(group + 100, nullptr, 1), -1);
            EXPECT_TRUE(sockets().destroy_poll_group(group));
        }

        TEST_F(networking_sockets_test, forced_results_answer_sends_in_turn)
        {
            testing::loopback_connection_pair pair;
            ASSERT_TRUE(pair.is_connected());
            ns::test_hooks::force_send_result(ns::result::limit_exceeded);
            ns::test_hooks::force_send_result(ns::result::invalid_state);
            const auto send = [&] {
                return sockets().send_message_to_connection(pair.client_connection(), "x", 1,
                                                            ns::send_reliable_no_nagle, nullptr);
            };
            EXPECT_EQ(send(), ns::result::limit_exceeded);
            EXPECT_EQ(send(), ns::result::invalid_state);
            EXPECT_EQ(send(), ns::result::ok);
            EXPECT_EQ(pair.receive(pair.server_connection(), 1).size(), 1u);
        }

        TEST_F(networking_sockets_test, status_and_configuration_of_a_live_connection_and_of_an_unknown_one)
        {
            testing::loopback_connection_pair pair;
            ASSERT_TRUE(pair.is_connected());
            ns::connection_real_time_status status;
            EXPECT_EQ(sockets().get_connection_real_time_status(pair.client_connection(), &status, 0, nullptr),
                      ns::result::ok);
            EXPECT_EQ(status.state, ns::connection_state::connected);
            EXPECT_GE(status.ping, 0);
            EXPECT_EQ(sockets().get_connection_real_time_status(9999, &status, 0, nullptr), ns::result::no_connection);

            std::int32_t mtu_data_size = 0;
            std::size_t size = sizeof(mtu_data_size);
            EXPECT_EQ(ns::get_utils()->get_config_value(ns::config_key::mtu_data_size, ns::config_scope::connection,
                                                        pair.server_connection(), nullptr, &mtu_data_size, &size),
                      ns::get_config_value_result::ok);
            EXPECT_GE(mtu_data_size, 1000);
            EXPECT_EQ(ns::get_utils()->get_config_value(ns::config_key::mtu_data_size, ns::config_scope::connection,
                                                        9999, nullptr, &mtu_data_size, &size),
                      ns::get_config_value_result::bad_scope_object);
        }

        TEST(networking_sockets_ip_addr, parses_and_prints_numeric_addresses)
        {
            struct text_case
            {
                const char* text;
                bool parses;
                const char* printed;
            };
            for (const text_case& c :
                 {text_case{"127.0.0.1:7", true, "127.0.0.1:7"}, text_case{"10.1.2.3", true, "10.1.2.3:0"},
                  text_case{"[::1]:27015", true, "[::1]:27015"}, text_case{"::", true, "[::]:0"},
                  text_case{"localhost:7", false, ""}, text_case{"127.0.0.1:65536", false, ""},
                  text_case{"127.0.0.1:", false, ""}, text_case{"1.2.3.4:5x", false, ""}})
            {
                ns::ip_addr address;
                EXPECT_EQ(address.parse_string(c.text), c.parses) << c.text;
                if (c.parses)
                {
                    char printed[ns::ip_addr::max_string] = {};
                    address.to_string(printed, sizeof(printed), true);
                    EXPECT_STREQ(printed, c.printed) << c.text;
                }
            }
        }
    } // namespace networking_sockets_tests_detail
} // namespace velk
