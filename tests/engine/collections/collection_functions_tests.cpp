#include "engine/collections/collection_functions.h"
#include "engine/collections/inplace_vector.h"
#include "engine/collections/list.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using texts = std::vector<std::string>;

        struct entity
        {
        };

        struct entity_record
        {
            const entity* owner = nullptr;
            int amount = 0;

            friend bool operator==(const entity_record&, const entity_record&) = default;
        };

        template <typename Collection> std::vector<typename Collection::value_type> contents(const Collection& c)
        {
            return {c.begin(), c.end()};
        }

        template <typename Collection> Collection make(std::initializer_list<int> values)
        {
            Collection c;
            for (const int value : values)
            {
                c.push_back(value);
            }
            return c;
        }
    } // namespace

    template <typename Collection> class collection_functions : public ::testing::Test
    {
    };

    using collections = ::testing::Types<std::vector<int>, inplace_vector<int, 8>, list<int>>;
    TYPED_TEST_SUITE(collection_functions, collections);

    TYPED_TEST(collection_functions, add_unique_appends_only_what_is_missing)
    {
        auto c = make<TypeParam>({1, 2});
        add_unique(c, 3);
        EXPECT_TRUE(contains(c, 3));
        EXPECT_FALSE(contains(c, 4));

        handler_recorder recorder;
        add_unique(c, 2);
        EXPECT_EQ(recorder.assert_texts(), texts{"std::find(std::begin(dst), std::end(dst), value) == std::end(dst)"});
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/collections/collection_functions.h");
        EXPECT_EQ(contents(c), (std::vector<int>{1, 2, 3}));
    }

    TYPED_TEST(collection_functions, remove_value_keeps_the_order_of_the_rest)
    {
        auto c = make<TypeParam>({4, 5, 6, 5});
        remove_value(c, 5);
        EXPECT_EQ(contents(c), (std::vector<int>{4, 6, 5}));
        EXPECT_TRUE(try_remove_value(c, 4));
        EXPECT_FALSE(try_remove_value(c, 4));
        EXPECT_EQ(contents(c), (std::vector<int>{6, 5}));

        handler_recorder recorder;
        remove_value(c, 9);
        EXPECT_EQ(recorder.assert_texts(), texts{"iter != std::end(dst)"});
        EXPECT_EQ(contents(c), (std::vector<int>{6, 5}));
    }

    TYPED_TEST(collection_functions, erase_and_insert_at_an_index)
    {
        auto c = make<TypeParam>({0, 1, 2, 3});
        erase_at_index(c, 1);
        erase_at_index(c, std::size_t{2});
        EXPECT_EQ(contents(c), (std::vector<int>{0, 2}));
        insert_at_index(c, 1, 1);
        insert_at_index(c, c.size(), 3);
        insert_at_index(c, 0, -1);
        EXPECT_EQ(contents(c), (std::vector<int>{-1, 0, 1, 2, 3}));

        handler_recorder recorder;
        erase_at_index(c, -1);
        erase_at_index(c, c.size());
        insert_at_index(c, -1, 9);
        insert_at_index(c, c.size() + 1, 9);
        EXPECT_EQ(recorder.assert_texts(),
                  (texts{"index >= 0 && index < dst.size()", "index >= 0 && index < dst.size()",
                         "index >= 0 && index <= dst.size()", "index >= 0 && index <= dst.size()"}));
        EXPECT_EQ(contents(c), (std::vector<int>{-1, 0, 1, 2, 3}));
    }

    TEST(collection_functions, remove_by_key_matches_the_projected_key)
    {
        const entity a;
        const entity b;
        std::vector<entity_record> records{{&a, 1}, {&b, 2}, {&a, 3}};
        remove_by_key(records, &a, &entity_record::owner);
        EXPECT_EQ(records, (std::vector<entity_record>{{&b, 2}, {&a, 3}}));

        list<entity_record> listed;
        listed.push_back({&b, 4});
        handler_recorder recorder;
        remove_by_key(listed, &a, [](const entity_record& record) { return record.owner; });
        EXPECT_EQ(recorder.assert_texts(), texts{"iter != std::end(dst)"});
        EXPECT_EQ(listed.size(), 1u);
    }
} // namespace velk
