#include "game/packets/aggregate_packet.h"
#include "game/packets/packet_limits.h"
#include "game/packets/simulation_state_packets.h"

#include "support/handler_recorder.h"
#include "tests/game/packets/packet_codec_fixture.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <cstring>
#include <random>

namespace velk
{
    namespace packet_reader_fault_tests_detail
    {
        void append_u16(std::vector<u8>& bytes, u16 value)
        {
            bytes.push_back(static_cast<u8>(value));
            bytes.push_back(static_cast<u8>(value >> 8));
        }

        void append_u64(std::vector<u8>& bytes, u64 value)
        {
            for (int i = 0; i < 8; ++i)
            {
                bytes.push_back(static_cast<u8>(value >> (8 * i)));
            }
        }

        std::vector<u8> compress(const std::vector<u8>& payload)
        {
            std::vector<u8> frame(ZSTD_compressBound(payload.size()));
            frame.resize(ZSTD_compress(frame.data(), frame.size(), payload.data(), payload.size(), 1));
            return frame;
        }

        // A compressed message: id, declared size, then the frame.
        std::vector<u8> compressed_message(u16 id, u64 declared_size, const std::vector<u8>& frame)
        {
            std::vector<u8> message;
            append_u16(message, id);
            append_u64(message, declared_size);
            message.insert(message.end(), frame.begin(), frame.end());
            return message;
        }

        std::vector<u8> aggregate_message(u64 index, u64 count, u64 declared_length, std::size_t actual_length)
        {
            std::vector<u8> message;
            append_u16(message, 43);
            append_u64(message, index);
            append_u64(message, count);
            append_u64(message, declared_length);
            message.resize(message.size() + actual_length, 0x5a);
            return message;
        }

        // A start_loading_simulation_state payload: the state's byte block and the tick.
        std::vector<u8> state_payload(std::size_t state_size)
        {
            std::vector<u8> payload;
            append_u64(payload, state_size);
            payload.resize(payload.size() + state_size, 0x33);
            payload.insert(payload.end(), {1, 0, 0, 0});
            return payload;
        }

        struct fault_case
        {
            const char* what;
            packet_direction reader_side;
            std::vector<u8> message;
        };

        std::vector<fault_case> make_fault_cases()
        {
            const std::vector<u8> good_payload = state_payload(100);
            std::vector<u8> corrupt_frame = compress(good_payload);
            // Past the frame header: the content size stays, the blocks break.
            for (std::size_t i = 6; i < corrupt_frame.size(); ++i)
            {
                corrupt_frame[i] ^= 0xa5;
            }
            std::vector<u8> truncated_payload = good_payload;
            truncated_payload.resize(20);

            using enum packet_direction;
            return {
                {"empty message", server_to_client, {}},
                {"one byte", client_to_server, {0x03}},
                {"unknown id 44", client_to_server, {44, 0}},
                {"unknown id 65535", server_to_client, {0xff, 0xff, 1, 2, 3}},
                {"server packet at the server", client_to_server, {24, 0, 0, 0, 0, 0}},
                {"client packet at a client", server_to_client, {0, 0}},
                {"compressed message of 9 bytes", server_to_client, {28, 0, 5, 0, 0, 0, 0, 0, 0}},
                {"compressed message of 2 bytes", client_to_server, {19, 0}},
                {"declared size over the limit", server_to_client,
                 compressed_message(28, max_packet_data_size + 1, compress(good_payload))},
                {"declared size other than the frame's", server_to_client,
                 compressed_message(28, good_payload.size() - 1, compress(good_payload))},
                {"frame without a header", server_to_client, compressed_message(28, 100, {1, 2, 3, 4, 5, 6})},
                {"corrupt frame", server_to_client, compressed_message(28, good_payload.size(), corrupt_frame)},
                {"fields past the end of the decompressed payload", server_to_client,
                 compressed_message(28, truncated_payload.size(), compress(truncated_payload))},
                {"aggregate cut off in its count", server_to_client, {43, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0}},
                {"aggregate declaring more part bytes than it has", client_to_server,
                 aggregate_message(0, 2, 1u << 30, 10)},
                {"aggregate index not below its count", client_to_server, aggregate_message(2, 2, 10, 10)},
                {"aggregate count of zero", client_to_server, aggregate_message(0, 0, 10, 10)},
                {"aggregate count over the limit", client_to_server,
                 aggregate_message(0, max_aggregate_part_count + 1, 10, 10)},
                {"aggregate with an empty part", client_to_server, aggregate_message(0, 2, 0, 0)},
                {"aggregate part over 524262 bytes", client_to_server,
                 aggregate_message(0, 2, aggregate_part_data_size + 1, aggregate_part_data_size + 1)},
            };
        }

        TEST(packet_reader, drops_and_counts_every_malformed_message_without_an_assertion_or_alert)
        {
            for (const fault_case& c : make_fault_cases())
            {
                testing::handler_recorder recorder(error_handler_result::skip, true);
                testing::packet_codec_side side(c.reader_side);
                const packet_ptr read = side.read(c.message);
                EXPECT_EQ(read, nullptr) << c.what;
                EXPECT_EQ(side.drops.count, 1u) << c.what;
                EXPECT_TRUE(recorder.assert_texts().empty()) << c.what;
                EXPECT_TRUE(recorder.alert_texts().empty()) << c.what;
                bool was_warned = false;
                for (const std::string& text : recorder.log_texts())
                {
                    was_warned = was_warned || text.starts_with("WARNING: dropped received packet data: ");
                }
                EXPECT_TRUE(was_warned) << c.what;
                // A false declaration never makes the buffer grow.
                EXPECT_EQ(side.buffers.decompression_buffer.data_size, initial_decompression_buffer_size) << c.what;
                EXPECT_EQ(side.pool.get_memory_pool().get_created_object_count(), 0u) << c.what;
            }
        }

        TEST(aggregate_packet, a_part_that_does_not_continue_the_list_is_dropped_with_the_parts_held)
        {
            struct sequence_case
            {
                const char* what;
                std::vector<std::pair<u64, u64>> index_and_count;
                u64 drops;
                u64 held_after;
            };
            for (const sequence_case& c : {
                     sequence_case{"a first part that is not 0", {{1, 3}}, 1, 0},
                     sequence_case{"a part repeated", {{0, 3}, {0, 3}}, 1, 0},
                     sequence_case{"a part skipped", {{0, 3}, {2, 3}}, 1, 0},
                     sequence_case{"a part with another count", {{0, 3}, {1, 4}}, 1, 0},
                     sequence_case{"a new start after a drop", {{0, 3}, {2, 3}, {0, 3}}, 1, 1},
                 })
            {
                testing::handler_recorder recorder(error_handler_result::skip, true);
                testing::packet_codec_side side(packet_direction::server_to_client);
                aggregate_parts_list parts;
                for (const auto& [index, count] : c.index_and_count)
                {
                    packet_ptr read = side.read(aggregate_message(index, count, 100, 100));
                    ASSERT_NE(read, nullptr) << c.what;
                    EXPECT_FALSE(aggregate_packet::add_part(parts, static_cast<aggregate_packet&>(*read), side.drops)
                                     .has_value());
                }
                EXPECT_EQ(side.drops.count, c.drops) << c.what;
                EXPECT_EQ(parts.size(), c.held_after) << c.what;
                EXPECT_TRUE(recorder.assert_texts().empty()) << c.what;
            }
        }

        // Random messages of every id and mutations of well-formed ones: no
        // assertion, no alert, no crash, and every packet read is whole.
        TEST(packet_reader, survives_random_and_mutated_messages_of_every_id)
        {
            testing::handler_recorder recorder(error_handler_result::skip, true);
            testing::packet_codec_side writer_side(packet_direction::client_to_server);
            std::vector<std::vector<u8>> seeds;
            for (u32 id = 0; id < packet_id_count; ++id)
            {
                seeds.push_back({static_cast<u8>(id), 0});
            }
            const std::vector<u8> state = testing::make_pattern(300);
            finished_loading_simulation_state_packet finished;
            finished.tick = simulation_tick(5);
            finished.simulation_state.data = state;
            seeds.push_back(*writer_side.write(finished));
            start_loading_simulation_state_packet start;
            start.simulation_state.data = state;
            start.queued_tick_on_server = simulation_tick(6);
            seeds.push_back(*writer_side.write(start));
            for (u64 index = 0; index < 3; ++index)
            {
                seeds.push_back(aggregate_message(index, 3, 40, 40));
            }

            std::mt19937_64 random(20261217);
            testing::packet_codec_side sides[2] = {testing::packet_codec_side(packet_direction::client_to_server),
                                                   testing::packet_codec_side(packet_direction::server_to_client)};
            aggregate_parts_list parts[2];
            u64 read_count = 0;
            for (int iteration = 0; iteration < 20'000; ++iteration)
            {
                std::vector<u8> message;
                const u64 choice = random() % 4;
                if (choice == 0)
                {
                    // Random bytes behind a valid id.
                    message.resize(random() % 64);
                    for (u8& byte : message)
                    {
                        byte = static_cast<u8>(random());
                    }
                    if (message.size() >= 2)
                    {
                        message[0] = static_cast<u8>(random() % (packet_id_count + 2));
                        message[1] = 0;
                    }
                }
                else
                {
                    message = seeds[random() % seeds.size()];
                    const u64 mutations = 1 + random() % 4;
                    for (u64 m = 0; m < mutations && !message.empty(); ++m)
                    {
                        switch (random() % 4)
                        {
                        case 0:
                            message[random() % message.size()] ^= static_cast<u8>(1u << (random() % 8));
                            break;
                        case 1:
                            message.resize(random() % message.size());
                            break;
                        case 2:
                            message.push_back(static_cast<u8>(random()));
                            break;
                        default:
                            message[random() % message.size()] = static_cast<u8>(random());
                            break;
                        }
                    }
                }
                for (int side = 0; side < 2; ++side)
                {
                    packet_ptr read = sides[side].read(message);
                    if (read == nullptr)
                    {
                        continue;
                    }
                    ++read_count;
                    if (read->get_id() == packet_id::aggregate)
                    {
                        auto joined = aggregate_packet::add_part(parts[side], static_cast<aggregate_packet&>(*read),
                                                                 sides[side].drops);
                        if (joined.has_value())
                        {
                            sides[side].read(std::span<const u8>(joined->data.get(), joined->data_size));
                        }
                    }
                }
                if (iteration % 1000 == 999)
                {
                    ASSERT_TRUE(recorder.assert_texts().empty()) << recorder.assert_texts().front();
                    ASSERT_TRUE(recorder.alert_texts().empty()) << recorder.alert_texts().front();
                    recorder.clear();
                }
            }
            EXPECT_GT(read_count, 0u);
            EXPECT_GT(sides[0].drops.count + sides[1].drops.count, 0u);
            for (const auto& side : sides)
            {
                EXPECT_EQ(side.pool.get_memory_pool().get_created_object_count(), 0u);
                EXPECT_LE(side.buffers.decompression_buffer.data_size, max_packet_data_size);
            }
        }
    } // namespace packet_reader_fault_tests_detail
} // namespace velk
