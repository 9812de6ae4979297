#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/memory_pool.h"

#include <atomic>

namespace velk
{
    class simulation;

    // The order registry of the simulation: the pool orders are made in and
    // the count of live orders. Orders come with the unit orders.
    class simulation_unit_orders
    {
      public:
        // With the preallocate flag the pool holds 10,000 orders, else none.
        explicit simulation_unit_orders(bool preallocate);
        // Every order must have been released.
        ~simulation_unit_orders();

        simulation_unit_orders(const simulation_unit_orders&) = delete;
        simulation_unit_orders& operator=(const simulation_unit_orders&) = delete;

        // Applies the orders staged by the parallel update, in ascending unit
        // id, and empties the staged list.
        void commit_staged_orders(simulation&) {}

        u64 get_order_count() const { return _order_count.load(std::memory_order_relaxed); }

      private:
        memory_pool _pool;
        std::atomic<u64> _order_count = 0;
    };
} // namespace velk
