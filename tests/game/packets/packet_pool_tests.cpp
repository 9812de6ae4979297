#include "game/packets/packet.h"
#include "game/packets/packet_pool.h"

#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace velk
{
    namespace packet_pool_tests_detail
    {
        TEST(packet_id, names_and_directions)
        {
            testing::handler_recorder recorder;
            EXPECT_EQ(to_string(packet_id::join_game_request), "join_game_request");
            EXPECT_EQ(to_string(packet_id::update_simulation_unreliable_waiting_for_ack),
                      "update_simulation_unreliable_waiting_for_ack");
            EXPECT_EQ(to_string(packet_id::aggregate), "aggregate");
            EXPECT_TRUE(recorder.assert_texts().empty());
            EXPECT_EQ(to_string(packet_id::count), "???");
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
            EXPECT_EQ(to_string(static_cast<packet_id>(45)), "");

            EXPECT_EQ(get_packet_direction(packet_id::send_lobby_chat_message), packet_direction::client_to_server);
            EXPECT_EQ(get_packet_direction(packet_id::join_game_response), packet_direction::server_to_client);
            EXPECT_EQ(get_packet_direction(packet_id::aggregate), packet_direction::both);
            std::vector<u32> compressed;
            for (u32 id = 0; id < packet_id_count; ++id)
            {
                if (is_compressed_packet_id(static_cast<packet_id>(id)))
                {
                    compressed.push_back(id);
                }
            }
            EXPECT_EQ(compressed, (std::vector<u32>{19, 20, 28}));
        }

        TEST(packet_pool, makes_a_default_packet_of_every_id_in_slots_of_the_largest_size)
        {
            packet_pool pool(100);
            for (u32 id = 0; id < packet_id_count; ++id)
            {
                const packet_ptr made = pool.create_packet(static_cast<packet_id>(id));
                ASSERT_NE(made, nullptr);
                EXPECT_EQ(made->get_id(), static_cast<packet_id>(id));
                EXPECT_EQ(pool.get_memory_pool().get_created_object_count(), 1u);
            }
            EXPECT_EQ(pool.get_memory_pool().get_created_object_count(), 0u);
            EXPECT_GE(pool.get_max_packet_size(), sizeof(packet));
        }

        TEST(packet_pool, serves_past_its_count_from_the_heap_and_warns_once)
        {
            testing::handler_recorder recorder(error_handler_result::skip, true);
            packet_pool pool(100);
            std::vector<packet_ptr> held;
            for (int i = 0; i < 102; ++i)
            {
                held.push_back(pool.create_packet(packet_id::kicked));
                ASSERT_NE(held.back(), nullptr);
            }
            const std::vector<std::string> logs = recorder.log_texts();
            const auto warnings = std::count_if(logs.begin(), logs.end(),
                                                [](const std::string& text) { return text.starts_with("WARNING: "); });
            EXPECT_EQ(warnings, 1);
            ASSERT_FALSE(logs.empty());
            EXPECT_EQ(logs.front(),
                      "WARNING: pool(packet_pool) has run out of allocated memory (max_object_count: 100). new/delete "
                      "is being used as a fallback.");
            held.clear();
            EXPECT_EQ(pool.get_memory_pool().get_created_object_count(), 0u);
        }

        TEST(packet_pool, destroyed_with_a_packet_still_held_alerts_the_count)
        {
            testing::handler_recorder recorder;
            packet* leaked = nullptr;
            {
                packet_pool pool(100);
                leaked = pool.create_packet(packet_id::start_simulation).release();
                ASSERT_NE(leaked, nullptr);
            }
            EXPECT_EQ(recorder.alert_texts(), std::vector<std::string>{"pool(packet_pool) has 1 unreleased objects"});
        }
    } // namespace packet_pool_tests_detail
} // namespace velk
