#include "engine/collections/list.h"
#include "support/handler_recorder.h"
#include "tests/engine/collections/heap_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using texts = std::vector<std::string>;
        using velk::testing::text;

        template <typename T> std::vector<T> contents(const list<T>& l)
        {
            return {l.begin(), l.end()};
        }

        // A key to sort by and a tag that tells equal keys apart.
        using keyed = std::pair<int, int>;
        constexpr auto by_key = [](const keyed& lhs, const keyed& rhs) { return lhs.first < rhs.first; };
    } // namespace

    TEST(list, insert_links_before_the_position)
    {
        list<std::string> l;
        l.push_back(text(1));
        const auto first = l.insert(l.begin(), text(0));
        l.push_back(text(3));
        auto third = l.begin();
        ++third;
        ++third;
        const auto inserted = l.insert(third, text(2));
        EXPECT_EQ(*inserted, text(2));
        EXPECT_EQ(*std::next(inserted), text(3));
        EXPECT_EQ(contents(l), (texts{text(0), text(1), text(2), text(3)}));
        EXPECT_EQ(l.size(), 4u);
        EXPECT_EQ(l.front(), text(0));
        EXPECT_EQ(l.back(), text(3));
        EXPECT_EQ(l[2], text(2));
        (void)first;

        const auto after = l.erase(std::next(l.begin()));
        EXPECT_EQ(*after, text(2));
        l.erase(l.begin());
        auto last = l.begin();
        ++last;
        const auto after_last = l.erase(last);
        EXPECT_TRUE(after_last == l.end());
        EXPECT_EQ(contents(l), texts{text(2)});
        l.push_back(text(4));
        EXPECT_EQ(contents(l), (texts{text(2), text(4)}));

        const list<std::string> copy(l);
        list<std::string> moved(std::move(l));
        EXPECT_EQ(contents(copy), contents(moved));
        EXPECT_TRUE(l.empty());
    }

    TEST(list, an_iterator_from_before_a_change_fails_against_the_new_end)
    {
        list<int> l;
        l.push_back(1);
        const auto before_push = l.begin();
        l.push_back(2);

        handler_recorder recorder;
        EXPECT_FALSE(before_push == l.end());
        EXPECT_EQ(recorder.assert_texts(), texts{"_version == rhs._version"});

        recorder.clear();
        const auto before_erase = l.begin();
        l.erase(std::next(l.begin()));
        EXPECT_TRUE(before_erase != l.end());
        EXPECT_EQ(recorder.assert_texts(), texts{"_version == rhs._version"});
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/collections/list.h");
    }

    TEST(list, access_past_the_end_fails_and_touches_no_node)
    {
        handler_recorder recorder;
        auto l = std::make_unique<list<std::string>>();
        EXPECT_EQ(l->front(), "");
        EXPECT_EQ(std::as_const(*l).back(), "");
        l->push_back(text(0));
        (*l)[1] = "written through a bad index";
        auto end = l->end();
        *end = "written through the end";
        ++end;
        EXPECT_EQ(recorder.assert_texts(),
                  (texts{"_size > 0", "_size > 0", "i < size()", "_node != nullptr", "_node != nullptr"}));
        EXPECT_TRUE(end == l->end());
        EXPECT_EQ(contents(*l), texts{text(0)});
    }

    TEST(list, erase_refuses_what_is_not_one_of_its_nodes)
    {
        handler_recorder recorder;
        list<std::string> l;
        list<std::string> other;
        l.push_back(text(0));
        other.push_back(text(1));
        EXPECT_EQ(l.erase(l.end()), l.end());
        EXPECT_EQ(l.erase(other.begin()), l.end());
        EXPECT_EQ(l.insert(other.begin(), text(2)), l.end());
        EXPECT_EQ(recorder.assert_texts(),
                  (texts{"node != nullptr", "position._list == this", "position._list == this"}));
        EXPECT_EQ(contents(l), texts{text(0)});
        EXPECT_EQ(contents(other), texts{text(1)});

        recorder.clear();
        const list<int>::iterator orphan(nullptr, nullptr);
        EXPECT_EQ(recorder.assert_texts(), texts{"list != nullptr"});
    }

    TEST(list, merge_keeps_elements_of_this_list_before_equal_ones_of_the_other)
    {
        list<keyed> l;
        list<keyed> other;
        for (const keyed& value : {keyed{1, 0}, keyed{3, 0}, keyed{3, 1}, keyed{7, 0}})
        {
            l.push_back(value);
        }
        for (const keyed& value : {keyed{0, 10}, keyed{3, 10}, keyed{8, 10}, keyed{9, 10}})
        {
            other.push_back(value);
        }
        l.merge(other, by_key);
        EXPECT_TRUE(other.empty());
        EXPECT_EQ(contents(l),
                  (std::vector<keyed>{{0, 10}, {1, 0}, {3, 0}, {3, 1}, {3, 10}, {7, 0}, {8, 10}, {9, 10}}));
        EXPECT_EQ(l.back(), (keyed{9, 10}));
        EXPECT_EQ(l.size(), 8u);

        handler_recorder recorder;
        l.merge(l, by_key);
        EXPECT_EQ(recorder.assert_texts(), texts{"this != &other"});
        EXPECT_EQ(l.size(), 8u);
    }

    TEST(list, sort_is_stable)
    {
        list<keyed> empty;
        empty.sort();
        list<keyed> one;
        one.push_back({5, 0});
        one.sort();
        EXPECT_EQ(contents(one), (std::vector<keyed>{{5, 0}}));

        // Sizes around powers of two exercise partly filled bins.
        std::mt19937 random(7);
        for (const int count : {2, 3, 31, 32, 33, 1000})
        {
            std::vector<keyed> values;
            list<keyed> l;
            for (int i = 0; i < count; ++i)
            {
                const keyed value{static_cast<int>(random() % 10), i};
                values.push_back(value);
                l.push_back(value);
            }
            l.sort(by_key);
            std::stable_sort(values.begin(), values.end(), by_key);
            EXPECT_EQ(contents(l), values) << count << " elements";
            EXPECT_EQ(l.size(), static_cast<std::size_t>(count));
            EXPECT_EQ(l.back(), values.back());
        }
    }
} // namespace velk
