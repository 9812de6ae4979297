#include "game/packets/aggregate_packet.h"
#include "game/packets/connection_statistics.h"
#include "game/packets/packet_limits.h"
#include "game/packets/server_to_client_packets.h"
#include "game/packets/steam_packet_sender.h"

#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/serializer.h"
#include "support/handler_recorder.h"
#include "support/loopback_connection_pair.h"
#include "tests/game/packets/packet_codec_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velk
{
    namespace steam_packet_sender_tests_detail
    {
        namespace ns = sdk::networking_sockets;

        class steam_packet_sender_test : public testing::networking_library_test
        {
          protected:
            static std::vector<u8> bytes(std::string_view text) { return {text.begin(), text.end()}; }

            testing::packet_codec_side side{packet_direction::server_to_client};
            kicked_packet reliable_packet;
            update_simulation_unreliable_packet unreliable_packet;
        };

        TEST_F(steam_packet_sender_test, nothing_queues_while_the_library_accepts)
        {
            testing::loopback_connection_pair pair;
            ASSERT_TRUE(pair.is_connected());
            steam_packet_sender sender(side.writer_function());
            const std::vector<std::vector<u8>> sent = {bytes("one"), bytes("two"), bytes("three")};
            for (const auto& data : sent)
            {
                sender.send(pair.server_connection(), reliable_packet, data);
                EXPECT_TRUE(sender.is_queue_empty());
            }
            EXPECT_EQ(pair.receive(pair.client_connection(), 3), sent);
        }

        TEST_F(steam_packet_sender_test, after_one_refusal_later_packets_queue_behind_and_flush_sends_them_in_order)
        {
            testing::loopback_connection_pair pair;
            ASSERT_TRUE(pair.is_connected());
            steam_packet_sender sender(side.writer_function());
            const ns::connection_handle connection = pair.server_connection();
            ns::test_hooks::force_send_result(ns::result::limit_exceeded);
            const std::vector<std::vector<u8>> sent = {bytes("first"), bytes("second"), bytes("third")};
            for (const auto& data : sent)
            {
                sender.send(connection, reliable_packet, data);
            }
            // The library would take the second and third, but they wait behind the first.
            EXPECT_EQ(sender.get_queued_entry_count(connection), 3u);
            EXPECT_EQ(sender.get_queued_size(connection), 16u);

            // Refused again: everything stays.
            ns::test_hooks::force_send_result(ns::result::limit_exceeded);
            sender.flush();
            EXPECT_EQ(sender.get_queued_entry_count(connection), 3u);

            sender.flush();
            EXPECT_TRUE(sender.is_queue_empty());
            EXPECT_EQ(pair.receive(pair.client_connection(), 3), sent);
        }

        TEST_F(steam_packet_sender_test, a_full_send_buffer_queues_for_real_and_flushing_drains_it_in_order)
        {
            testing::loopback_connection_pair::options options;
            options.send_buffer_size = 10'000;
            testing::loopback_connection_pair pair(options);
            ASSERT_TRUE(pair.is_connected());
            steam_packet_sender sender(side.writer_function());
            std::vector<std::vector<u8>> sent;
            for (u32 i = 0; i < 8; ++i)
            {
                sent.push_back(testing::make_pattern(4'000, i + 1));
                sender.send(pair.server_connection(), reliable_packet, sent.back());
            }
            EXPECT_EQ(sender.get_queued_entry_count(pair.server_connection()), 6u);

            std::vector<std::vector<u8>> received;
            ASSERT_TRUE(testing::pump_until([&] {
                sender.flush();
                for (auto& message : pair.receive(pair.client_connection(), 1, std::chrono::milliseconds(0)))
                {
                    received.push_back(std::move(message));
                }
                return received.size() == sent.size();
            }));
            EXPECT_EQ(received, sent);
            EXPECT_TRUE(sender.is_queue_empty());
        }

        TEST_F(steam_packet_sender_test, each_connection_has_its_own_queue)
        {
            testing::loopback_connection_pair slow;
            testing::loopback_connection_pair fast;
            ASSERT_TRUE(slow.is_connected() && fast.is_connected());
            steam_packet_sender sender(side.writer_function());
            ns::test_hooks::force_send_result(ns::result::limit_exceeded);
            sender.send(slow.server_connection(), reliable_packet, bytes("held"));
            sender.send(fast.server_connection(), reliable_packet, bytes("not held"));
            EXPECT_EQ(sender.get_queued_entry_count(slow.server_connection()), 1u);
            EXPECT_EQ(sender.get_queued_entry_count(fast.server_connection()), 0u);
            EXPECT_EQ(fast.receive(fast.client_connection(), 1), std::vector<std::vector<u8>>{bytes("not held")});
            sender.flush();
            EXPECT_EQ(slow.receive(slow.client_connection(), 1), std::vector<std::vector<u8>>{bytes("held")});
        }

        TEST_F(steam_packet_sender_test, entries_of_a_closed_connection_are_discarded_with_a_line_each)
        {
            testing::loopback_connection_pair pair;
            ASSERT_TRUE(pair.is_connected());
            steam_packet_sender sender(side.writer_function());
            ns::test_hooks::force_send_result(ns::result::limit_exceeded);
            sender.send(pair.client_connection(), reliable_packet, bytes("a"));
            sender.send(pair.client_connection(), reliable_packet, bytes("b"));
            ns::get_sockets()->close_connection(pair.server_connection(), 0, nullptr, false);
            ASSERT_TRUE(testing::pump_until([&] {
                ns::connection_info info;
                return ns::get_sockets()->get_connection_info(pair.client_connection(), &info) &&
                       info.state == ns::connection_state::closed_by_peer;
            }));

            testing::handler_recorder recorder(error_handler_result::skip, true);
            sender.flush();
            const std::string line =
                fmt::format("Discarding queued packet data to Connection[{}]. Connection is no longer valid.",
                            pair.client_connection());
            EXPECT_EQ(recorder.log_texts(), (std::vector<std::string>{line, line}));
            EXPECT_TRUE(sender.is_queue_empty());
        }

        TEST_F(steam_packet_sender_test, refusals_are_reported_and_drop_the_packet)
        {
            testing::loopback_connection_pair pair;
            ASSERT_TRUE(pair.is_connected());
            steam_packet_sender sender(side.writer_function());
            testing::handler_recorder recorder(error_handler_result::skip, true);
            ns::test_hooks::force_send_result(ns::result::invalid_param);
            sender.send(pair.server_connection(), reliable_packet, bytes("x"));
            ns::test_hooks::force_send_result(ns::result::no_connection);
            sender.send(pair.server_connection(), reliable_packet, bytes("xy"));
            EXPECT_TRUE(sender.is_queue_empty());
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{fmt::format(
                          "SendMessageToConnection[{}] returned k_EResultInvalidParam.", pair.server_connection())});
            EXPECT_EQ(recorder.log_texts(), std::vector<std::string>{fmt::format(
                                                "SendMessageToConnection[{}] failed(3). packet_id=kicked , size=2",
                                                pair.server_connection())});
        }

        TEST_F(steam_packet_sender_test, data_over_one_message_leaves_as_reliable_aggregate_parts_index_0_first)
        {
            testing::loopback_connection_pair::options options;
            options.send_buffer_size = 2 * ns::max_message_size_send;
            testing::loopback_connection_pair pair(options);
            ASSERT_TRUE(pair.is_connected());
            steam_packet_sender sender(side.writer_function());
            const std::vector<u8> data = testing::make_pattern(600'000, 9);
            sender.send(pair.server_connection(), unreliable_packet, data);
            EXPECT_TRUE(sender.is_queue_empty());

            std::vector<i32> flags;
            const auto received = pair.receive(pair.client_connection(), 2, std::chrono::seconds(10), &flags);
            ASSERT_EQ(received.size(), 2u);
            EXPECT_EQ(flags, (std::vector<i32>{ns::send_reliable, ns::send_reliable}));
            EXPECT_EQ(received[0].size(), absolute_max_data_size_per_packet);
            EXPECT_EQ(received[1].size(), 600'000 - aggregate_part_data_size + 26);

            testing::packet_codec_side receiver(packet_direction::server_to_client);
            aggregate_parts_list parts;
            std::optional<byte_buffer> joined;
            for (u64 index = 0; index < 2; ++index)
            {
                packet_ptr read = receiver.read(received[index]);
                ASSERT_NE(read, nullptr);
                auto& part = static_cast<aggregate_packet&>(*read);
                EXPECT_EQ(part.index, index);
                EXPECT_EQ(part.count, 2u);
                joined = aggregate_packet::add_part(parts, part, receiver.drops);
            }
            ASSERT_TRUE(joined.has_value());
            ASSERT_EQ(joined->data_size, data.size());
            EXPECT_EQ(std::memcmp(joined->data.get(), data.data(), data.size()), 0);
        }

        TEST_F(steam_packet_sender_test, packet_data_of_exactly_one_message_goes_whole)
        {
            testing::loopback_connection_pair::options options;
            options.send_buffer_size = ns::max_message_size_send;
            testing::loopback_connection_pair pair(options);
            ASSERT_TRUE(pair.is_connected());
            steam_packet_sender sender(side.writer_function());
            const std::vector<u8> data = testing::make_pattern(absolute_max_data_size_per_packet, 4);
            sender.send(pair.server_connection(), reliable_packet, data);
            EXPECT_EQ(pair.receive(pair.client_connection(), 1), std::vector<std::vector<u8>>{data});
        }

        TEST_F(steam_packet_sender_test, unreliable_flags_for_ids_5_32_and_33_only)
        {
            std::vector<u32> unreliable;
            for (u32 id = 0; id < packet_id_count; ++id)
            {
                const i32 flags = steam_packet_sender::get_send_flags(static_cast<packet_id>(id));
                if (flags == ns::send_unreliable_no_nagle)
                {
                    unreliable.push_back(id);
                }
                else
                {
                    EXPECT_EQ(flags, ns::send_reliable_no_nagle);
                }
            }
            EXPECT_EQ(unreliable, (std::vector<u32>{5, 32, 33}));

            testing::loopback_connection_pair pair;
            ASSERT_TRUE(pair.is_connected());
            steam_packet_sender sender(side.writer_function());
            sender.send(pair.server_connection(), unreliable_packet, bytes("u"));
            sender.send(pair.server_connection(), reliable_packet, bytes("r"));
            std::vector<i32> flags;
            EXPECT_EQ(pair.receive(pair.client_connection(), 2, std::chrono::seconds(10), &flags).size(), 2u);
            EXPECT_EQ(flags, (std::vector<i32>{ns::send_unreliable, ns::send_reliable}));
        }

        TEST_F(steam_packet_sender_test, a_connection_whose_backlog_passes_the_limit_is_given_up)
        {
            testing::loopback_connection_pair pair;
            ASSERT_TRUE(pair.is_connected());
            std::vector<u32> closed;
            steam_packet_sender sender(
                side.writer_function(), [&closed](u32 connection) { closed.push_back(connection); }, 1'000);
            testing::handler_recorder recorder(error_handler_result::skip, true);
            ns::test_hooks::force_send_result(ns::result::limit_exceeded);
            const std::vector<u8> data(600);
            sender.send(pair.server_connection(), reliable_packet, data);
            EXPECT_TRUE(closed.empty());
            sender.send(pair.server_connection(), reliable_packet, data);
            EXPECT_EQ(closed, std::vector<u32>{pair.server_connection()});
            EXPECT_TRUE(sender.is_queue_empty());
            ASSERT_EQ(recorder.log_texts().size(), 1u);
            EXPECT_TRUE(recorder.log_texts()[0].starts_with("WARNING: Connection["));

            // Without a function of the owner's, the library closes it and the peer hears why.
            steam_packet_sender closing_sender(side.writer_function(), {}, 1'000);
            ns::test_hooks::force_send_result(ns::result::limit_exceeded);
            closing_sender.send(pair.server_connection(), reliable_packet, data);
            closing_sender.send(pair.server_connection(), reliable_packet, data);
            EXPECT_TRUE(closing_sender.is_queue_empty());
            ASSERT_TRUE(testing::pump_until([&] {
                ns::connection_info info;
                return ns::get_sockets()->get_connection_info(pair.client_connection(), &info) &&
                       info.state == ns::connection_state::closed_by_peer &&
                       std::string_view(info.end_debug) == "send backlog exceeded";
            }));
        }

        TEST_F(steam_packet_sender_test, statistics_come_from_the_live_connection_and_a_failed_call_gives_zeros)
        {
            testing::loopback_connection_pair pair;
            ASSERT_TRUE(pair.is_connected());
            connection_statistics live;
            fill_connection_statistics(pair.client_connection(), live);
            EXPECT_GE(live.ping, 0);
            EXPECT_GT(live.local_quality, 0.0f);

            connection_statistics failed;
            failed.ping = 99;
            failed.local_quality = 0.5f;
            failed.queue_time_ms = 3.0f;
            fill_connection_statistics(9999, failed);
            EXPECT_EQ(failed.ping, 0);
            EXPECT_EQ(failed.local_quality, 0.0f);
            EXPECT_EQ(failed.remote_quality, 0.0f);
            EXPECT_EQ(failed.out_bytes_per_sec, 0.0f);
            EXPECT_EQ(failed.in_packets_per_sec, 0.0f);
            EXPECT_EQ(failed.queue_time_ms, 0.0f);
        }

        TEST(connection_statistics, round_trips_through_the_bit_buffer_with_and_without_a_tick)
        {
            for (const bool has_tick : {true, false})
            {
                connection_statistics written;
                if (has_tick)
                {
                    written.tick = simulation_tick(1200);
                }
                written.ping = 35;
                written.local_quality = 0.75f;
                written.remote_quality = 0.5f;
                written.out_bytes_per_sec = 1024.0f;
                written.out_packets_per_sec = 10.0f;
                written.in_bytes_per_sec = 2048.0f;
                written.in_packets_per_sec = 20.0f;
                written.queue_time_ms = 1.5f;
                std::vector<u8> storage(64);
                bitbuffer_writer writer(storage, nullptr);
                {
                    serializer s(writer);
                    serialize(s, written);
                }
                // A presence bit, the tick, and eight 32-bit values.
                EXPECT_EQ(writer.get_bit_position(), 1 + (has_tick ? 32 : 0) + 8 * 32u);
                connection_statistics read;
                bitbuffer_reader reader(std::span<const u8>(storage.data(), (writer.get_bit_position() + 7) / 8));
                {
                    serializer s(reader);
                    serialize(s, read);
                }
                EXPECT_EQ(reader.get_error_count(), 0u);
                EXPECT_EQ(read.tick, written.tick);
                EXPECT_EQ(read.ping, written.ping);
                EXPECT_EQ(read.local_quality, written.local_quality);
                EXPECT_EQ(read.queue_time_ms, written.queue_time_ms);
            }
        }
    } // namespace steam_packet_sender_tests_detail
} // namespace velk
