#pragma once

#include "engine/collections/collection_functions.h"
#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/time/simulation_tick_interval.h"

#include <chrono>
#include <memory>
#include <vector>

namespace velk
{
    // Spreads the entities that need a periodic update over the ticks of the
    // update interval, so that each tick updates one slice of them: an
    // interval of n ticks has n buckets, the entity with id i sits in bucket
    // (i x multiplier) mod n and that bucket is due on the ticks t with
    // t mod n equal to its index. With the multiplier 1 consecutive ids fall
    // into consecutive buckets; with 0 every entity sits in the first bucket.
    template <typename EntityT> class entity_update_buckets
    {
      public:
        using bucket_type = std::vector<EntityT*>;

        // The interval must be a whole number of ticks; the bucket count is
        // the interval divided by the tick interval, rounded towards zero. An
        // interval shorter than a tick makes no buckets, and such a set must
        // not be used.
        explicit entity_update_buckets(std::chrono::milliseconds update_interval)
            : _update_interval_seconds(static_cast<f32>(update_interval.count()) * 0.001f)
        {
            VELK_ASSERT((update_interval % simulation_tick_interval).count() == 0);
            const auto bucket_count = update_interval / simulation_tick_interval;
            for (auto i = decltype(bucket_count){0}; i < bucket_count; ++i)
            {
                _buckets.push_back(std::make_unique<bucket_type>());
            }
        }

        ~entity_update_buckets()
        {
            for (const std::unique_ptr<bucket_type>& bucket : _buckets)
            {
                VELK_ASSERT(bucket->empty());
            }
        }

        entity_update_buckets(const entity_update_buckets&) = delete;
        entity_update_buckets& operator=(const entity_update_buckets&) = delete;

        // The update interval in seconds, the time one bucket's update covers.
        f32 get_update_interval_seconds() const { return _update_interval_seconds; }
        u64 get_bucket_count() const { return _buckets.size(); }

        u64 get_bucket_multiplier() const { return _bucket_multiplier; }
        // 1 spreads the entities by id, 0 puts every entity in the first
        // bucket. Set only while the buckets are empty.
        void set_bucket_multiplier(u64 multiplier) { _bucket_multiplier = multiplier; }

        // Appends the entity to its bucket.
        void add(EntityT* entity)
        {
            if (bucket_type* bucket = find_bucket(*entity))
            {
                bucket->push_back(entity);
            }
        }

        // Removes the entity from its bucket, keeping the order of the
        // others; it must be there.
        void remove(EntityT* entity)
        {
            if (bucket_type* bucket = find_bucket(*entity))
            {
                remove_value(*bucket, entity);
            }
        }

        // The bucket whose turn it is at the tick.
        const bucket_type& get_bucket_for_tick(simulation_tick tick) const
        {
            static const bucket_type no_bucket{};
            if (!VELK_CHECK(!_buckets.empty()))
            {
                return no_bucket;
            }
            return *_buckets[tick.value() % _buckets.size()];
        }

      private:
        bucket_type* find_bucket(const EntityT& entity)
        {
            if (!VELK_CHECK(!_buckets.empty()))
            {
                return nullptr;
            }
            return _buckets[entity.get_id().value() * _bucket_multiplier % _buckets.size()].get();
        }

        f32 _update_interval_seconds;
        std::vector<std::unique_ptr<bucket_type>> _buckets;
        u64 _bucket_multiplier = 1;
    };
} // namespace velk
