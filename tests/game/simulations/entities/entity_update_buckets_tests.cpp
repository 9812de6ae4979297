#include "game/simulations/entities/entity.h"
#include "game/simulations/entities/entity_update_buckets.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <deque>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        struct bucketed_entity
        {
            entity_id id;
            entity_id get_id() const { return id; }
        };

        using sample_buckets = entity_update_buckets<bucketed_entity>;

        // The ticks in [0, end) on which the entity's bucket is due.
        std::vector<u32> due_ticks(const sample_buckets& buckets, const bucketed_entity& entity, u32 end)
        {
            std::vector<u32> ticks;
            for (u32 tick = 0; tick < end; ++tick)
            {
                const auto& bucket = buckets.get_bucket_for_tick(simulation_tick(tick));
                if (std::find(bucket.begin(), bucket.end(), &entity) != bucket.end())
                {
                    ticks.push_back(tick);
                }
            }
            return ticks;
        }
    } // namespace

    TEST(entity_update_buckets_test, spreads_entities_by_id_over_the_ticks_of_the_interval)
    {
        sample_buckets buckets(std::chrono::milliseconds(500));
        EXPECT_EQ(buckets.get_bucket_count(), 50u);
        EXPECT_EQ(buckets.get_update_interval_seconds(), 0.5f);
        bucketed_entity entity{entity_id(123)};
        bucketed_entity next{entity_id(124)};
        buckets.add(&entity);
        buckets.add(&next);
        EXPECT_EQ(due_ticks(buckets, entity, 160), (std::vector<u32>{23, 73, 123}));
        EXPECT_EQ(due_ticks(buckets, next, 160), (std::vector<u32>{24, 74, 124}));
        buckets.remove(&entity);
        buckets.remove(&next);
    }

    TEST(entity_update_buckets_test, one_bucket_per_tick_interval_is_due_every_tick)
    {
        sample_buckets buckets(std::chrono::milliseconds(10));
        EXPECT_EQ(buckets.get_bucket_count(), 1u);
        bucketed_entity entity{entity_id(7)};
        buckets.add(&entity);
        EXPECT_EQ(due_ticks(buckets, entity, 3), (std::vector<u32>{0, 1, 2}));
        buckets.remove(&entity);
    }

    TEST(entity_update_buckets_test, disabled_spreading_puts_every_entity_in_the_first_bucket_in_order)
    {
        sample_buckets buckets(std::chrono::milliseconds(100));
        buckets.set_bucket_multiplier(0);
        std::deque<bucketed_entity> entities;
        for (u32 id : {3u, 11u, 5u})
        {
            buckets.add(&entities.emplace_back(bucketed_entity{entity_id(id)}));
        }
        buckets.remove(&entities[1]);
        EXPECT_EQ(buckets.get_bucket_for_tick(simulation_tick(20)),
                  (std::vector<bucketed_entity*>{&entities[0], &entities[2]}));
        EXPECT_TRUE(buckets.get_bucket_for_tick(simulation_tick(21)).empty());
        buckets.remove(&entities[0]);
        buckets.remove(&entities[2]);
    }

    TEST(entity_update_buckets_test, reports_misuse)
    {
        handler_recorder recorder;
        {
            sample_buckets buckets(std::chrono::milliseconds(25));
            EXPECT_EQ(buckets.get_bucket_count(), 2u);
            bucketed_entity absent{entity_id(1)};
            buckets.remove(&absent);
            bucketed_entity kept{entity_id(2)};
            buckets.add(&kept);
        }
        EXPECT_EQ(recorder.assert_texts(),
                  (std::vector<std::string>{"(update_interval % simulation_tick_interval).count() == 0",
                                            "iter != std::end(dst)", "bucket->empty()"}));
    }
} // namespace velk
