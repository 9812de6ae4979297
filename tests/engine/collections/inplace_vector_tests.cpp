#include "engine/collections/inplace_vector.h"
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

        template <std::size_t Capacity>
        std::vector<std::string> contents(const inplace_vector<std::string, Capacity>& v)
        {
            return {v.begin(), v.end()};
        }
    } // namespace

    TEST(inplace_vector, keeps_elements_in_place_in_push_order)
    {
        inplace_vector<std::string, 3> v;
        EXPECT_TRUE(v.empty());
        v.push_back(text(0));
        v.emplace_back(text(1));
        EXPECT_EQ(v.size(), 2u);
        EXPECT_EQ(v[1], text(1));
        EXPECT_GE(reinterpret_cast<const char*>(v.data()), reinterpret_cast<const char*>(&v));
        EXPECT_LT(reinterpret_cast<const char*>(v.data()), reinterpret_cast<const char*>(&v + 1));

        inplace_vector<std::string, 3> copy(v);
        inplace_vector<std::string, 3> moved(std::move(v));
        EXPECT_EQ(contents(copy), contents(moved));
        EXPECT_TRUE(v.empty());
    }

    TEST(inplace_vector, push_onto_a_full_vector_fails_and_drops_the_element)
    {
        handler_recorder recorder;
        auto v = std::make_unique<inplace_vector<std::string, 2>>();
        v->push_back(text(0));
        v->push_back(text(1));
        v->push_back(text(2));
        v->emplace_back(text(3));
        EXPECT_EQ(recorder.assert_texts(), (texts{"_size < Capacity", "_size < Capacity"}));
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/collections/inplace_vector.h");
        EXPECT_EQ(contents(*v), (texts{text(0), text(1)}));
    }

    TEST(inplace_vector, index_past_the_end_fails_and_touches_no_element)
    {
        handler_recorder recorder;
        auto v = std::make_unique<inplace_vector<std::string, 2>>();
        v->push_back(text(0));

        (*v)[1] = "written through a bad index";
        (*v)[7] = "written far past the storage";
        const auto& read_only = *v;
        EXPECT_EQ(read_only[2], "");
        EXPECT_EQ(recorder.assert_texts(), (texts{"is_index_valid(i)", "is_index_valid(i)", "is_index_valid(i)"}));
        EXPECT_EQ(contents(*v), texts{text(0)});
    }

    TEST(inplace_vector, erase_keeps_the_order_of_the_rest)
    {
        inplace_vector<std::string, 4> v;
        for (int i = 0; i < 4; ++i)
        {
            v.push_back(text(i));
        }
        const auto next = v.erase(v.begin() + 1);
        EXPECT_EQ(*next, text(2));
        EXPECT_EQ(contents(v), (texts{text(0), text(2), text(3)}));

        // Erasing the last element only shortens the vector.
        const auto after_last = v.erase(v.end() - 1);
        EXPECT_EQ(after_last, v.end());
        EXPECT_EQ(contents(v), (texts{text(0), text(2)}));
    }

    TEST(inplace_vector, erase_outside_the_elements_is_refused)
    {
        // Two vectors in one object, so that the positions of one lie
        // before or after the elements of the other.
        struct two_vectors
        {
            inplace_vector<std::string, 3> low;
            inplace_vector<std::string, 3> high;
        };
        handler_recorder recorder;
        auto both = std::make_unique<two_vectors>();
        auto& v = both->high;
        EXPECT_EQ(v.erase(v.begin()), v.end());
        EXPECT_EQ(recorder.assert_texts(), texts{"_size > 0"});

        recorder.clear();
        v.push_back(text(0));
        v.push_back(text(1));
        both->low.push_back(text(2));
        EXPECT_EQ(v.erase(v.end()), v.end());
        EXPECT_EQ(v.erase(both->low.begin()), v.end());
        EXPECT_EQ(both->low.erase(v.begin()), both->low.end());
        EXPECT_EQ(recorder.assert_texts(), (texts{"position <= last", "position >= first", "position <= last"}));
        EXPECT_EQ(contents(v), (texts{text(0), text(1)}));
        EXPECT_EQ(contents(both->low), texts{text(2)});
    }

    TEST(inplace_vector, insert_shifts_later_elements_up)
    {
        inplace_vector<std::string, 4> v;
        v.push_back(text(0));
        v.push_back(text(2));
        EXPECT_EQ(*v.insert(v.begin() + 1, text(1)), text(1));
        EXPECT_EQ(*v.insert(v.end(), text(3)), text(3));
        EXPECT_EQ(contents(v), (texts{text(0), text(1), text(2), text(3)}));

        handler_recorder recorder;
        EXPECT_EQ(v.insert(v.begin(), text(9)), v.end());
        EXPECT_EQ(recorder.assert_texts(), texts{"_size < Capacity"});
        EXPECT_EQ(contents(v), (texts{text(0), text(1), text(2), text(3)}));
    }
} // namespace velk
