#include "engine/utility/memory_pool.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        constexpr const char* run_out_warning = "WARNING: pool({}) has run out of allocated memory (max_object_count: "
                                                "{}). new/delete is being used as a fallback.";
    } // namespace

    TEST(memory_pool, releases_are_reused_last_in_first_out)
    {
        memory_pool pool("packet_pool", false);
        pool.initialize(32, 4);
        void* a = pool.allocate(32);
        void* b = pool.allocate(16);
        void* c = pool.allocate(32);
        EXPECT_EQ(static_cast<u8*>(b) - static_cast<u8*>(a), 32);
        EXPECT_EQ(static_cast<u8*>(c) - static_cast<u8*>(b), 32);
        EXPECT_EQ(pool.get_created_object_count(), 3u);

        pool.release(a);
        pool.release(b);
        EXPECT_EQ(pool.get_created_object_count(), 1u);
        EXPECT_EQ(pool.allocate(8), b);
        EXPECT_EQ(pool.allocate(8), a);
        for (void* object : {a, b, c})
        {
            pool.release(object);
        }
        EXPECT_EQ(pool.get_created_object_count(), 0u);
    }

    TEST(memory_pool, slots_are_zero_once_and_keep_what_their_last_user_left)
    {
        memory_pool pool("mesh_instance_pool", false);
        pool.initialize(24, 2);
        u8* object = static_cast<u8*>(pool.allocate(24));
        EXPECT_TRUE(std::all_of(object + 8, object + 24, [](u8 byte) { return byte == 0; }));
        std::memset(object, 0xAB, 24);
        pool.release(object);

        u8* again = static_cast<u8*>(pool.allocate(24));
        ASSERT_EQ(again, object);
        EXPECT_TRUE(std::all_of(again + 8, again + 24, [](u8 byte) { return byte == 0xAB; }));
        pool.release(again);
    }

    TEST(memory_pool, running_out_warns_once_and_falls_back_to_the_heap)
    {
        handler_recorder recorder(error_handler_result::skip, true);
        memory_pool pool("shield_effect_pool", true);
        pool.initialize(16, 2);
        void* a = pool.allocate(16);
        void* b = pool.allocate(16);
        EXPECT_TRUE(recorder.logs().empty());

        void* heap_1 = pool.allocate(16);
        void* heap_2 = pool.allocate(16);
        std::memset(heap_1, 1, 16);
        EXPECT_EQ(recorder.log_texts(),
                  std::vector<std::string>{fmt::format(run_out_warning, "shield_effect_pool", 2)});
        EXPECT_EQ(pool.get_created_object_count(), 4u);

        // Heap objects go back to the heap, not onto the free list.
        pool.release(a);
        pool.release(heap_1);
        pool.release(heap_2);
        EXPECT_EQ(pool.get_created_object_count(), 1u);
        EXPECT_EQ(pool.allocate(16), a);

        // Running out again says nothing.
        void* heap_3 = pool.allocate(16);
        EXPECT_NE(heap_3, a);
        EXPECT_NE(heap_3, b);
        EXPECT_EQ(recorder.log_texts().size(), 1u);
        for (void* object : {a, b, heap_3})
        {
            pool.release(object);
        }
        EXPECT_TRUE(recorder.asserts().empty());
        EXPECT_TRUE(recorder.alerts().empty());
    }

    TEST(memory_pool, a_pool_without_slots_serves_from_the_heap)
    {
        handler_recorder recorder(error_handler_result::skip, true);
        {
            memory_pool pool("exhaust_trail_effect_pool", true);
            pool.initialize(64, 0);
            std::vector<void*> objects;
            for (int i = 0; i < 3; ++i)
            {
                objects.push_back(pool.allocate(64));
            }
            EXPECT_EQ(recorder.log_texts(),
                      std::vector<std::string>{fmt::format(run_out_warning, "exhaust_trail_effect_pool", 0)});
            for (void* object : objects)
            {
                pool.release(object);
            }
        }
        EXPECT_TRUE(recorder.alerts().empty());
    }

    TEST(memory_pool, exceeding_a_fixed_pool_asserts_but_still_allocates)
    {
        handler_recorder recorder(error_handler_result::skip, true);
        memory_pool pool("orders", false);
        pool.initialize(8, 1);
        void* slot = pool.allocate(8);
        void* heap = pool.allocate(8);
        EXPECT_NE(heap, nullptr);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_can_exceed_max_object_count"});
        pool.release(heap);
        pool.release(slot);
    }

    TEST(memory_pool, an_object_larger_than_a_slot_asserts_and_takes_the_heap)
    {
        handler_recorder recorder;
        memory_pool pool("small", false);
        pool.initialize(16, 4);
        void* slot = pool.allocate(16);
        u8* large = static_cast<u8*>(pool.allocate(100));
        // The whole object is usable and no slot is overrun.
        std::memset(large, 0xCD, 100);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"object_size <= _max_object_size"});
        EXPECT_EQ(pool.get_created_object_count(), 2u);
        pool.release(large);
        EXPECT_EQ(pool.allocate(16), static_cast<u8*>(slot) + 16);
        pool.release(static_cast<u8*>(slot) + 16);
        pool.release(slot);
    }

    TEST(memory_pool, slots_stay_aligned_and_too_small_slots_assert)
    {
        handler_recorder recorder;
        memory_pool odd("odd", false);
        odd.initialize(12, 3);
        memory_pool tiny("tiny", false);
        tiny.initialize(4, 3);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"max_object_size >= sizeof(node)"});

        for (memory_pool* pool : {&odd, &tiny})
        {
            std::vector<void*> objects;
            for (int i = 0; i < 3; ++i)
            {
                objects.push_back(pool->allocate(4));
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(objects.back()) % alignof(void*), 0u);
            }
            for (void* object : objects)
            {
                pool->release(object);
            }
        }
    }

    TEST(memory_pool, destruction_reports_unreleased_objects)
    {
        handler_recorder recorder;
        {
            memory_pool pool("shield_effect_pool", true);
            pool.initialize(32, 8);
            for (int i = 0; i < 3; ++i)
            {
                pool.allocate(32);
            }
        }
        EXPECT_EQ(recorder.alert_texts(),
                  std::vector<std::string>{"pool(shield_effect_pool) has 3 unreleased objects"});

        recorder.clear();
        {
            memory_pool unused("unused", false);
        }
        EXPECT_TRUE(recorder.alerts().empty());
    }

    TEST(memory_pool, a_second_initialize_asserts_and_keeps_the_slots)
    {
        handler_recorder recorder;
        memory_pool pool("twice", false);
        pool.initialize(16, 1);
        void* slot = pool.allocate(16);
        pool.initialize(64, 0);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_buffer == nullptr"});
        pool.release(slot);
        EXPECT_EQ(pool.allocate(16), slot);
        pool.release(slot);
    }

    TEST(memory_pool, releasing_more_than_was_allocated_asserts)
    {
        handler_recorder recorder;
        memory_pool pool("count", false);
        pool.initialize(8, 2);
        void* slot = pool.allocate(8);
        pool.release(slot);
        pool.release(slot);
        EXPECT_EQ(pool.get_created_object_count(), 0u);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_created_object_count > 0"});
    }
} // namespace velk
