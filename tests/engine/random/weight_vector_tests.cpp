#include "engine/random/weight_vector.h"
#include "support/handler_recorder.h"
#include "support/random_stream_steps.h"

#include <gtest/gtest.h>

#include <string>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        using velk::testing::stream_returning;
        using velk::testing::unit_below_one;
        using velk::testing::unit_half;
        using velk::testing::unit_one;

        weight_vector<std::string> make_weights(std::initializer_list<weight_item<std::string>> items)
        {
            weight_vector<std::string> weights;
            weights._weight_items = items;
            f32 total = 0.f;
            for (const weight_item<std::string>& item : weights._weight_items)
            {
                total += item.weight;
            }
            weights._total_weight = total;
            return weights;
        }
    } // namespace

    TEST(weight_vector, first_running_sum_strictly_above_the_draw_wins)
    {
        // Weights 1, 1, 2: total 4, draw 4 * 0.5 = 2; running sums 1, 2, 4, and
        // 2 is not greater than 2.
        const weight_vector<std::string> weights = make_weights({{"a", 1.f}, {"b", 1.f}, {"c", 2.f}});
        random_stream half = stream_returning(unit_half);
        EXPECT_EQ(weights.pick_random(half), "c");

        // A zero weight in the middle: sums 1, 1, 2 against a draw of 1.
        const weight_vector<std::string> hole = make_weights({{"a", 1.f}, {"skipped", 0.f}, {"c", 1.f}});
        random_stream middle = stream_returning(unit_half);
        EXPECT_EQ(hole.pick_random(middle), "c");
        random_stream low = stream_returning(0);
        EXPECT_EQ(hole.pick_random(low), "a");
    }

    TEST(weight_vector, a_last_item_of_weight_zero_needs_a_draw_equal_to_the_total)
    {
        const weight_vector<std::string> weights = make_weights({{"a", 1.f}, {"last", 0.f}});
        random_stream below = stream_returning(unit_below_one);
        EXPECT_EQ(weights.pick_random(below), "a");
        // uf = 1: the draw equals the total, no sum exceeds it, the last wins.
        random_stream at_total = stream_returning(unit_one);
        EXPECT_EQ(weights.pick_random(at_total), "last");
    }

    TEST(weight_vector, try_pick_random_gives_nothing_for_no_items)
    {
        const weight_vector<std::string> empty;
        random_stream stream(2);
        const random_stream before = stream;
        EXPECT_EQ(empty.try_pick_random(stream), nullptr);
        EXPECT_EQ(stream, before);

        const weight_vector<std::string> one = make_weights({{"only", 3.f}});
        const std::string* picked = one.try_pick_random(stream);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(*picked, "only");
        EXPECT_NE(stream, before);
    }

    TEST(weight_vector, a_total_of_zero_is_asserted)
    {
        handler_recorder recorder;
        const weight_vector<std::string> weights = make_weights({{"a", 0.f}, {"b", 0.f}});
        random_stream stream(2);
        EXPECT_EQ(weights.pick_random(stream), "b");
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_total_weight > 0.f"});
    }

    TEST(weight_vector_death, missing_items_or_total_stop_after_the_assertions)
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // Each assertion is reported before the process stops; the handler
        // prints the texts so that the pattern can match them in order.
        const auto printing_handler = [](const char*, u32, const char* expression, const char*) {
            std::fprintf(stderr, "[%s]", expression);
            return error_handler_result::skip;
        };
        EXPECT_DEATH(
            {
                get_assert_failed_handler() = printing_handler;
                weight_vector<std::string> empty;
                empty._total_weight = 1.f;
                random_stream stream(1);
                (void)empty.pick_random(stream);
            },
            "\\[!_weight_items.empty\\(\\)\\]\\[!collection.empty\\(\\)\\]");
        EXPECT_DEATH(
            {
                get_assert_failed_handler() = printing_handler;
                weight_vector<std::string> no_total;
                no_total._weight_items.push_back({"a", 1.f});
                random_stream stream(1);
                (void)no_total.pick_random(stream);
            },
            "\\[_total_weight.has_value\\(\\)\\]\\[_total_weight > 0.f\\]");
    }
} // namespace velk
