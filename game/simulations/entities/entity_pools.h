#pragma once

#include "game/simulations/entities/entity_type.h"

#include <array>
#include <memory>

namespace velk
{
    class memory_pool;

    // One memory pool per entity type that has run-time entities, each named
    // after its type and holding objects of the size of its entity class.
    // With the preallocate flag the pools are sized for the largest games;
    // without it every entity comes from the heap (each pool warns once, at
    // its first allocation). A pool may always exceed its size.
    class entity_pools
    {
      public:
        explicit entity_pools(bool preallocate);
        // Each pool reports the objects still out.
        ~entity_pools();

        entity_pools(const entity_pools&) = delete;
        entity_pools& operator=(const entity_pools&) = delete;

        bool is_preallocated() const { return _preallocate; }

        // The pool of the type; none for a type without run-time entities.
        memory_pool* get_pool(entity_type type) const;

        // The number of slots the type's pool is sized for with the
        // preallocate flag; 0 for a type without run-time entities.
        static u64 get_max_object_count(entity_type type);

      private:
        bool _preallocate;
        std::array<std::unique_ptr<memory_pool>, static_cast<std::size_t>(entity_type::count)> _pools;
    };
} // namespace velk
