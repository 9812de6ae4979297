#include "game/simulations/commands/command_origin.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        TEST(command_origin_test, the_server_alone_makes_human_states_and_sync_errors)
        {
            for (u32 id = 0; id < static_cast<u32>(command_id::count); ++id)
            {
                const auto each = static_cast<command_id>(id);
                const bool is_server_only = id == 32 || id == 49;
                EXPECT_EQ(is_server_only_command(each), is_server_only) << id;
                EXPECT_EQ(can_client_send_command(each, true), !is_server_only) << id;
                EXPECT_EQ(can_client_send_command(each, false), !is_server_only && id != 0) << id;
            }
            EXPECT_FALSE(can_client_send_command(command_id::count, true));
            EXPECT_FALSE(can_client_send_command(static_cast<command_id>(0xFFFFFFFF), true));
        }
    } // namespace
} // namespace velk
