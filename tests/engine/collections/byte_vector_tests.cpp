#include "engine/collections/byte_vector.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <string>

namespace velk
{
    namespace
    {
        std::string live_bytes(const byte_vector& bytes)
        {
            return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        }

        void append_text(byte_vector& bytes, std::string_view text)
        {
            bytes.append({reinterpret_cast<const u8*>(text.data()), text.size()});
        }
    } // namespace

    TEST(byte_vector, compacts_the_consumed_front_before_growing)
    {
        byte_vector bytes(4);
        append_text(bytes, "abc");
        bytes.pop_front(2);
        ASSERT_EQ(live_bytes(bytes), "c");

        append_text(bytes, "def");
        EXPECT_EQ(bytes.capacity(), 4u);
        EXPECT_EQ(live_bytes(bytes), "cdef");

        bytes.pop_front(3);
        append_text(bytes, "ghijk");
        EXPECT_EQ(bytes.capacity(), 9u); // max(4 + 5, 2 * 4)
        EXPECT_EQ(live_bytes(bytes), "fghijk");

        append_text(bytes, "lmn");
        EXPECT_EQ(bytes.capacity(), 9u);
        append_text(bytes, "o");
        EXPECT_EQ(bytes.capacity(), 18u); // max(9 + 1, 2 * 9)
        EXPECT_EQ(live_bytes(bytes), "fghijklmno");
    }

    TEST(byte_vector, contract_failures_assert_and_stay_in_bounds)
    {
        velk::testing::handler_recorder recorder;
        byte_vector empty(0);
        append_text(empty, "xy");
        EXPECT_EQ(live_bytes(empty), "xy");

        empty.pop_front(5);
        EXPECT_TRUE(empty.empty());
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"initial_capacity > 0", "size_to_pop <= size()"}));
    }
} // namespace velk
