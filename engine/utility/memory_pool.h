#pragma once

#include "engine/utility/integer_types.h"

#include <memory>
#include <string>

namespace velk
{
    // Raw memory for objects of one kind: a free list over fixed-size slots in
    // one buffer allocated once, reused last-in, first-out. When every slot is
    // taken, allocations fall back to the general heap (with a warning, once).
    // Callers construct their object in the memory and destroy it before they
    // release it. Not thread-safe: the owner serialises access.
    class memory_pool
    {
      public:
        memory_pool(std::string name, bool can_exceed_max_object_count);
        ~memory_pool();

        memory_pool(const memory_pool&) = delete;
        memory_pool& operator=(const memory_pool&) = delete;

        // Sets up max_object_count slots of max_object_size bytes; with a count
        // of 0 every allocation comes from the heap.
        void initialize(u64 max_object_size, u64 max_object_count);

        // Memory for one object; never null.
        void* allocate(u64 object_size);
        void release(void* object);

        // The objects handed out and not yet released.
        u64 get_created_object_count() const { return _created_object_count; }

      private:
        // A free slot holds the address of the next free slot.
        struct node
        {
            node* next;
        };

        u64 get_slot_stride() const;
        bool is_object_ptr_in_buffer(const void* object) const;

        std::string _name;
        bool _can_exceed_max_object_count;
        u64 _max_object_size = 0;
        u64 _max_object_count = 0;
        u64 _created_object_count = 0;
        std::unique_ptr<u8[]> _buffer;
        node* _next_free_node = nullptr;
        bool _should_warn_when_full = true;
        bool _is_creating_object = false;
    };
} // namespace velk
