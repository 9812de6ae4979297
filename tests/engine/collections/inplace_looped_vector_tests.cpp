#include "engine/collections/inplace_looped_vector.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using texts = std::vector<std::string>;

        template <typename T, std::size_t Capacity>
        std::vector<T> contents(const inplace_looped_vector<T, Capacity>& ring)
        {
            std::vector<T> result;
            for (std::size_t i = 0; i < ring.size(); ++i)
            {
                result.push_back(ring[i]);
            }
            return result;
        }
    } // namespace

    TEST(inplace_looped_vector, keeps_the_last_elements_pushed)
    {
        inplace_looped_vector<int, 8> ring(3);
        for (int value : {1, 2, 3, 4})
        {
            ring.push_back(value);
        }
        EXPECT_EQ(contents(ring), (std::vector<int>{2, 3, 4}));
        EXPECT_EQ(ring.removed_count(), 1u);
        EXPECT_EQ(ring.back(), 4);
        EXPECT_EQ(ring[0], 2);
    }

    TEST(inplace_looped_vector, numbers_every_element_ever_pushed)
    {
        // Text elements, so that a slot written twice or never freed shows up
        // under the address sanitizer.
        inplace_looped_vector<std::string, 4> ring;
        for (int pushed = 0; pushed < 11; ++pushed)
        {
            ring.push_back("push number " + std::to_string(pushed) + " of a long-enough text");
        }
        ring.pop_front();
        ASSERT_EQ(ring.size(), 3u);
        EXPECT_EQ(ring.removed_count(), 8u);
        for (std::size_t i = 0; i < ring.size(); ++i)
        {
            EXPECT_EQ(ring[i], "push number " + std::to_string(ring.removed_count() + i) + " of a long-enough text");
        }
        EXPECT_EQ(ring.back(), "push number 10 of a long-enough text");

        const inplace_looped_vector<std::string, 4> copy(ring);
        EXPECT_EQ(contents(copy), contents(ring));
        EXPECT_EQ(copy.removed_count(), 8u);
    }

    TEST(inplace_looped_vector, misuse_fails_and_touches_no_slot)
    {
        handler_recorder recorder;
        auto ring = std::make_unique<inplace_looped_vector<std::string, 2>>();
        ring->pop_front();
        EXPECT_EQ(ring->removed_count(), 0u);
        EXPECT_EQ(ring->back(), "");
        ring->push_back("only element of the ring, long enough for the heap");
        (*ring)[1] = "written through a bad index";
        EXPECT_EQ(std::as_const(*ring)[5], "");
        EXPECT_EQ(recorder.assert_texts(),
                  (texts{"_size > 0", "size() > 0", "is_index_valid(i)", "is_index_valid(i)"}));
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/collections/inplace_looped_vector.h");
        EXPECT_EQ(contents(*ring), texts{"only element of the ring, long enough for the heap"});
    }

    TEST(inplace_looped_vector, ring_size_is_kept_within_the_storage)
    {
        handler_recorder recorder;
        inplace_looped_vector<int, 4> too_large(9);
        inplace_looped_vector<int, 4> empty_ring(0);
        EXPECT_EQ(recorder.assert_texts(),
                  (texts{"max_size > 0 && max_size <= Capacity", "max_size > 0 && max_size <= Capacity"}));
        EXPECT_EQ(too_large.max_size(), 4u);
        EXPECT_EQ(empty_ring.max_size(), 1u);
        for (int value = 0; value < 6; ++value)
        {
            too_large.push_back(value);
            empty_ring.push_back(value);
        }
        EXPECT_EQ(contents(too_large), (std::vector<int>{2, 3, 4, 5}));
        EXPECT_EQ(contents(empty_ring), std::vector<int>{5});
    }
} // namespace velk
