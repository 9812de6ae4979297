#include "engine/collections/dynamic_array.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using texts = std::vector<std::string>;

        // Records its constructions and destructions in order.
        struct traced
        {
            static inline std::vector<std::string> events;
            static inline int next_number = 0;

            traced() : number(next_number++) { events.push_back("make " + std::to_string(number)); }
            traced(const traced&) = delete;
            ~traced() { events.push_back("drop " + std::to_string(number)); }

            int number;
        };

        u64 stored_count(const void* elements)
        {
            u64 count = 0;
            std::memcpy(&count, static_cast<const char*>(elements) - sizeof(u64), sizeof(u64));
            return count;
        }
    } // namespace

    TEST(dynamic_array, reset_makes_the_new_elements_before_dropping_the_old)
    {
        traced::events.clear();
        traced::next_number = 0;
        {
            dynamic_array<traced> a(2);
            a.reset(3);
            EXPECT_EQ(a.size(), 3u);
            EXPECT_EQ(a[0].number, 2);
        }
        EXPECT_EQ(traced::events, (texts{"make 0", "make 1", "make 2", "make 3", "make 4", "drop 1", "drop 0", "drop 4",
                                         "drop 3", "drop 2"}));
    }

    TEST(dynamic_array, block_holds_the_count_before_the_elements)
    {
        dynamic_array<u64> a(5);
        EXPECT_EQ(stored_count(a.data()), 5u);
        for (const u64 value : a)
        {
            EXPECT_EQ(value, 0u);
        }

        struct alignas(64) wide
        {
            float values[16];
        };
        dynamic_array<wide> aligned(3);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned.data()) % 64, 0u);
        EXPECT_EQ(stored_count(aligned.data()), 3u);

        a.reset(0);
        EXPECT_TRUE(a.empty());
        EXPECT_EQ(a.begin(), a.end());
    }

    TEST(dynamic_array, copies_and_moves)
    {
        dynamic_array<std::string> a(2);
        a[0] = "first element, long enough to live on the heap";
        a[1] = "second element, long enough to live on the heap";
        dynamic_array<std::string> copy(a);
        dynamic_array<std::string> moved(std::move(a));
        EXPECT_TRUE(a.empty());
        EXPECT_EQ(texts(copy.begin(), copy.end()), texts(moved.begin(), moved.end()));
        copy = moved;
        moved = std::move(copy);
        EXPECT_EQ(moved[1], "second element, long enough to live on the heap");
    }

    TEST(dynamic_array, index_by_id)
    {
        struct player_tag;
        dynamic_array<int> a(3);
        a[named_integral<u16, player_tag>(2)] = 7;
        EXPECT_EQ(a[2], 7);
        EXPECT_EQ(std::as_const(a)[named_integral<i32>(2)], 7);
    }

    TEST(dynamic_array, access_past_the_end_fails_and_touches_no_element)
    {
        handler_recorder recorder;
        dynamic_array<std::string> a(2);
        a[2] = "written through a bad index";
        a[named_integral<u32>()] = "written through an id without a value";
        EXPECT_EQ(std::as_const(a)[named_integral<i8>(-1)], "");
        EXPECT_EQ(recorder.assert_texts(),
                  (texts{"index < _size", "has_value()", "index < _size", "_value >= 0", "index < _size"}));
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/collections/dynamic_array.h");
        EXPECT_EQ(recorder.asserts()[1].source_path, "engine/utility/named_integral.h");
        EXPECT_EQ(a[0], "");
        EXPECT_EQ(a[1], "");
    }

    TEST(dynamic_array, a_count_no_block_can_hold_is_refused)
    {
        handler_recorder recorder;
        dynamic_array<u64> a(2);
        a.reset(dynamic_array<u64>::max_size() + 1);
        EXPECT_EQ(recorder.assert_texts(), texts{"count <= max_size()"});
        EXPECT_EQ(a.size(), 2u);
    }
} // namespace velk
