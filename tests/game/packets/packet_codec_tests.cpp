#include "game/packets/aggregate_packet.h"
#include "game/packets/packet_limits.h"
#include "game/packets/simulation_state_packets.h"

#include "engine/serialization/serialize.h"
#include "support/handler_recorder.h"
#include "tests/game/packets/packet_codec_fixture.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <cstring>

namespace velk
{
    namespace packet_codec_tests_detail
    {
        // 100 bits of fields under id 3.
        class hundred_bit_packet final : public basic_packet<packet_id::execute_command>
        {
          public:
            void serialize(serializer& s) override
            {
                velk::serialize(s, "a", a);
                velk::serialize(s, "b", b);
                velk::serialize(s, "c", c);
                for (bool& flag : flags)
                {
                    velk::serialize(s, "flag", flag);
                }
            }

            u32 a = 0x11223344;
            u32 b = 0x55667788;
            u32 c = 0x99aabbcc;
            bool flags[4] = {true, false, true, true};
        };

        u64 read_u64_at(const std::vector<u8>& bytes, std::size_t offset)
        {
            u64 value = 0;
            std::memcpy(&value, bytes.data() + offset, 8);
            return value;
        }

        std::vector<std::string> logs_starting_with(const testing::handler_recorder& recorder, std::string_view prefix)
        {
            std::vector<std::string> found;
            for (const std::string& text : recorder.log_texts())
            {
                if (text.starts_with(prefix))
                {
                    found.push_back(text);
                }
            }
            return found;
        }

        TEST(packet_writer, writes_the_id_then_the_fields_bit_by_bit_rounded_up_to_bytes)
        {
            testing::packet_codec_side side(packet_direction::client_to_server);
            hundred_bit_packet written;
            const auto message = side.write(written);
            ASSERT_TRUE(message.has_value());
            // 16 + 100 bits.
            EXPECT_EQ(*message, (std::vector<u8>{0x03, 0x00, 0x44, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66, 0x55, 0xcc, 0xbb,
                                                 0xaa, 0x99, 0x0d}));
        }

        struct compressed_case
        {
            packet_id id;
            packet_direction reader_side;
        };

        class compressed_packets : public ::testing::TestWithParam<compressed_case>
        {
        };

        TEST_P(compressed_packets, travel_behind_the_ten_byte_header_and_read_back_field_for_field)
        {
            testing::handler_recorder recorder(error_handler_result::skip, true);
            testing::packet_codec_side side(GetParam().reader_side);
            const std::vector<u8> state = testing::make_pattern(5000);
            finished_loading_simulation_state_packet finished;
            finished.tick = simulation_tick(4321);
            finished.simulation_state.data = state;
            generate_simulation_state_response_packet response;
            response.simulation_state.data = state;
            response.queued_tick_on_server = simulation_tick(77);
            start_loading_simulation_state_packet start;
            start.simulation_state.data = state;
            start.queued_tick_on_server = simulation_tick(99);
            packet* written =
                GetParam().id == packet_id::finished_loading_simulation_state    ? static_cast<packet*>(&finished)
                : GetParam().id == packet_id::generate_simulation_state_response ? static_cast<packet*>(&response)
                                                                                 : static_cast<packet*>(&start);

            const auto message = side.write(*written);
            ASSERT_TRUE(message.has_value());
            const u64 payload_size = 8 + state.size() + 4;
            const u16 id = static_cast<u16>(GetParam().id);
            EXPECT_EQ((*message)[0], id & 0xff);
            EXPECT_EQ((*message)[1], id >> 8);
            EXPECT_EQ(read_u64_at(*message, 2), payload_size);
            std::vector<u8> payload(payload_size);
            ASSERT_EQ(ZSTD_decompress(payload.data(), payload.size(), message->data() + 10, message->size() - 10),
                      payload_size);
            EXPECT_EQ(ZSTD_getFrameContentSize(message->data() + 10, message->size() - 10), payload_size);

            const packet_ptr read = side.read(*message);
            ASSERT_NE(read, nullptr);
            ASSERT_EQ(read->get_id(), GetParam().id);
            const std::string name(to_string(GetParam().id));
            const std::string compressed_size = std::to_string(message->size() - 10);
            EXPECT_EQ(logs_starting_with(recorder, "compressed packet("),
                      std::vector<std::string>{"compressed packet(" + name + ")  " + std::to_string(payload_size) +
                                               " -> " + compressed_size});
            EXPECT_EQ(logs_starting_with(recorder, "decompressed packet("),
                      std::vector<std::string>{"decompressed packet(" + name + ")  " + compressed_size + " -> " +
                                               std::to_string(payload_size)});

            const auto as_vector = [](const packet_byte_block& block) {
                return std::vector<u8>(block.data.begin(), block.data.end());
            };
            switch (GetParam().id)
            {
            case packet_id::finished_loading_simulation_state: {
                const auto& got = static_cast<const finished_loading_simulation_state_packet&>(*read);
                EXPECT_EQ(got.tick, finished.tick);
                EXPECT_EQ(as_vector(got.simulation_state), state);
                break;
            }
            case packet_id::generate_simulation_state_response: {
                const auto& got = static_cast<const generate_simulation_state_response_packet&>(*read);
                EXPECT_EQ(as_vector(got.simulation_state), state);
                EXPECT_EQ(got.queued_tick_on_server, response.queued_tick_on_server);
                break;
            }
            default: {
                const auto& got = static_cast<const start_loading_simulation_state_packet&>(*read);
                EXPECT_EQ(as_vector(got.simulation_state), state);
                EXPECT_EQ(got.queued_tick_on_server, start.queued_tick_on_server);
                break;
            }
            }
            EXPECT_EQ(side.drops.count, 0u);
            EXPECT_TRUE(recorder.assert_texts().empty());
        }

        INSTANTIATE_TEST_SUITE_P(the_three_state_packets, compressed_packets,
                                 ::testing::Values(compressed_case{packet_id::finished_loading_simulation_state,
                                                                   packet_direction::client_to_server},
                                                   compressed_case{packet_id::generate_simulation_state_response,
                                                                   packet_direction::client_to_server},
                                                   compressed_case{packet_id::start_loading_simulation_state,
                                                                   packet_direction::server_to_client}),
                                 [](const ::testing::TestParamInfo<compressed_case>& info) {
                                     return std::string(to_string(info.param.id));
                                 });

        TEST(packet_writer, a_state_larger_than_the_buffers_moves_to_larger_ones)
        {
            testing::handler_recorder recorder(error_handler_result::skip, true);
            testing::packet_codec_side side(packet_direction::server_to_client);
            // Incompressible, so the compressed form outgrows the first buffer too.
            const std::vector<u8> state = testing::make_pattern(1'500'000, 7);
            start_loading_simulation_state_packet start;
            start.simulation_state.data = state;
            start.queued_tick_on_server = simulation_tick(1);
            const auto message = side.write(start);
            ASSERT_TRUE(message.has_value());
            const packet_ptr read = side.read(*message);
            ASSERT_NE(read, nullptr);
            const auto& got = static_cast<const start_loading_simulation_state_packet&>(*read);
            EXPECT_TRUE(std::equal(state.begin(), state.end(), got.simulation_state.data.begin(),
                                   got.simulation_state.data.end()));
            EXPECT_GT(side.buffers.decompression_buffer.data_size, initial_decompression_buffer_size);
            EXPECT_TRUE(recorder.assert_texts().empty());
            EXPECT_TRUE(recorder.alert_texts().empty());
        }

        struct split_case
        {
            u64 data_size;
            std::vector<u64> part_sizes;
        };

        TEST(aggregate_packet, splits_data_into_parts_of_at_most_524262_bytes_each_26_bytes_longer_as_a_message)
        {
            testing::handler_recorder recorder(error_handler_result::skip, true);
            for (const split_case& c : {split_case{524'289, {524'262, 27}}, split_case{1'048'524, {524'262, 524'262}},
                                        split_case{1'048'525, {524'262, 524'262, 1}}})
            {
                testing::packet_codec_side side(packet_direction::server_to_client);
                const std::vector<u8> data = testing::make_pattern(c.data_size);
                std::vector<u64> part_sizes;
                std::vector<u64> message_sizes;
                std::vector<u64> indices;
                aggregate_packet::split(data, side.writer_function(),
                                        [&](aggregate_packet& part, std::span<const u8> message) {
                                            part_sizes.push_back(part.part.data.size());
                                            message_sizes.push_back(message.size());
                                            indices.push_back(part.index);
                                            EXPECT_EQ(part.count, c.part_sizes.size());
                                            EXPECT_EQ(message[0], 43);
                                            EXPECT_EQ(message[1], 0);
                                        });
                EXPECT_EQ(part_sizes, c.part_sizes) << c.data_size;
                for (std::size_t i = 0; i < message_sizes.size(); ++i)
                {
                    EXPECT_EQ(message_sizes[i], part_sizes[i] + 26);
                    EXPECT_LE(message_sizes[i], absolute_max_data_size_per_packet);
                    EXPECT_EQ(indices[i], i);
                }
            }
            EXPECT_EQ(logs_starting_with(recorder, "Packet data size 524289"),
                      std::vector<std::string>{"Packet data size 524289 > 524288. Splitting into 2 packets..."});

            // Data that fits one message is not split.
            testing::packet_codec_side side(packet_direction::server_to_client);
            const std::vector<u8> fits(absolute_max_data_size_per_packet);
            aggregate_packet::split(fits, side.writer_function(),
                                    [](aggregate_packet&, std::span<const u8>) { ADD_FAILURE(); });
            EXPECT_EQ(recorder.assert_texts(),
                      std::vector<std::string>{"data_size > absolute_max_data_size_per_packet"});
        }

        TEST(aggregate_packet, parts_read_and_joined_in_order_give_back_the_split_data)
        {
            testing::handler_recorder recorder(error_handler_result::skip, true);
            testing::packet_codec_side sender(packet_direction::client_to_server);
            testing::packet_codec_side receiver(packet_direction::client_to_server);
            const std::vector<u8> data = testing::make_pattern(1'048'525, 3);
            std::vector<std::vector<u8>> messages;
            aggregate_packet::split(data, sender.writer_function(),
                                    [&](aggregate_packet&, std::span<const u8> message) {
                                        messages.emplace_back(message.begin(), message.end());
                                    });
            ASSERT_EQ(messages.size(), 3u);

            aggregate_parts_list parts;
            for (std::size_t i = 0; i < messages.size(); ++i)
            {
                packet_ptr read = receiver.read(messages[i]);
                ASSERT_NE(read, nullptr);
                ASSERT_EQ(read->get_id(), packet_id::aggregate);
                auto joined = aggregate_packet::add_part(parts, static_cast<aggregate_packet&>(*read), receiver.drops);
                if (i < 2)
                {
                    EXPECT_FALSE(joined.has_value());
                    EXPECT_EQ(parts.size(), i + 1);
                    continue;
                }
                ASSERT_TRUE(joined.has_value());
                ASSERT_EQ(joined->data_size, data.size());
                EXPECT_EQ(std::memcmp(joined->data.get(), data.data(), data.size()), 0);
                EXPECT_TRUE(parts.empty());
            }
            EXPECT_EQ(logs_starting_with(recorder, "Received aggregate packet"),
                      (std::vector<std::string>{"Received aggregate packet 1/3 (524262 bytes)",
                                                "Received aggregate packet 2/3 (524262 bytes)",
                                                "Received aggregate packet 3/3 (1 bytes)"}));
            EXPECT_EQ(logs_starting_with(recorder, "Finalized"),
                      std::vector<std::string>{"Finalized aggregate packet into 1048525 bytes."});
            EXPECT_EQ(receiver.drops.count, 0u);
        }
    } // namespace packet_codec_tests_detail
} // namespace velk
