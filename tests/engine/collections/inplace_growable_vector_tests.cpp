#include "engine/collections/inplace_growable_vector.h"
#include "support/handler_recorder.h"
#include "tests/engine/collections/heap_text.h"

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
        using velk::testing::text;

        template <std::size_t N> texts contents(const inplace_growable_vector<std::string, N>& v)
        {
            return {v.begin(), v.end()};
        }

        template <std::size_t N> bool is_in_place(const inplace_growable_vector<std::string, N>& v)
        {
            const auto* data = reinterpret_cast<const char*>(v.data());
            return !v.is_on_heap() && data >= reinterpret_cast<const char*>(&v) &&
                   data < reinterpret_cast<const char*>(&v + 1);
        }
    } // namespace

    TEST(inplace_growable_vector, spills_to_an_exact_heap_block_one_element_at_a_time)
    {
        inplace_growable_vector<std::string, 5> v;
        texts expected;
        for (int i = 0; i < 5; ++i)
        {
            v.push_back(text(i));
            expected.push_back(text(i));
        }
        EXPECT_TRUE(is_in_place(v));
        EXPECT_EQ(v.capacity(), 5u);

        // The sixth append moves the five elements to a block of exactly six.
        v.push_back(text(5));
        expected.push_back(text(5));
        EXPECT_TRUE(v.is_on_heap());
        EXPECT_EQ(v.capacity(), 6u);
        EXPECT_EQ(contents(v), expected);

        v.emplace_back(text(6));
        expected.push_back(text(6));
        EXPECT_EQ(v.capacity(), 7u);
        EXPECT_EQ(contents(v), expected);
    }

    TEST(inplace_growable_vector, reserve_grows_only_past_what_it_has)
    {
        inplace_growable_vector<std::string, 4> v;
        v.push_back(text(0));
        v.reserve(4);
        EXPECT_TRUE(is_in_place(v));
        v.reserve(10);
        EXPECT_EQ(v.capacity(), 10u);
        const std::string* block = v.data();
        v.reserve(8);
        EXPECT_EQ(v.data(), block);
        EXPECT_EQ(v.capacity(), 10u);
        EXPECT_EQ(contents(v), texts{text(0)});
    }

    TEST(inplace_growable_vector, clearing_or_moving_away_brings_it_back_in_place)
    {
        inplace_growable_vector<std::string, 2> v;
        for (int i = 0; i < 4; ++i)
        {
            v.push_back(text(i));
        }
        const std::string* block = v.data();

        inplace_growable_vector<std::string, 2> taken(std::move(v));
        EXPECT_EQ(taken.data(), block);
        EXPECT_TRUE(v.empty());
        EXPECT_TRUE(is_in_place(v));

        inplace_growable_vector<std::string, 2> copy(taken);
        EXPECT_EQ(copy.capacity(), 4u);
        EXPECT_EQ(contents(copy), contents(taken));

        taken.clear();
        EXPECT_TRUE(is_in_place(taken));
        taken.push_back(text(9));
        EXPECT_TRUE(is_in_place(taken));
        EXPECT_EQ(contents(taken), texts{text(9)});
    }

    TEST(inplace_growable_vector, appending_its_own_element_while_spilling)
    {
        inplace_growable_vector<std::string, 2> v;
        v.push_back(text(0));
        v.push_back(text(1));
        v.push_back(v[0]);
        EXPECT_EQ(contents(v), (texts{text(0), text(1), text(0)}));
    }

    TEST(inplace_growable_vector, access_past_the_end_fails_and_touches_no_element)
    {
        handler_recorder recorder;
        auto v = std::make_unique<inplace_growable_vector<std::string, 2>>();
        EXPECT_EQ(v->front(), "");
        v->push_back(text(0));
        (*v)[1] = "written through a bad index";
        (*v)[5] = "written far past the storage";
        EXPECT_EQ(std::as_const(*v)[3], "");
        EXPECT_EQ(v->front(), text(0));
        EXPECT_EQ(recorder.assert_texts(), (texts{"!empty()", "i < _size", "i < _size", "i < _size"}));
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/collections/inplace_growable_vector.h");
        EXPECT_EQ(contents(*v), texts{text(0)});
    }
} // namespace velk
