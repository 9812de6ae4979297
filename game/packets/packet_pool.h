#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/memory_pool.h"
#include "game/packets/packet_factory.h"
#include "game/packets/packet_id.h"

#include <array>
#include <memory>

namespace velk
{
    class packet;
    class packet_pool;

    // Gives a pool's packet back: runs its destructor, then returns its memory.
    struct packet_releaser
    {
        packet_pool* pool = nullptr;
        void operator()(packet* released) const;
    };

    // An owning handle of a packet made by a pool.
    using packet_ptr = std::unique_ptr<packet, packet_releaser>;

    // One factory per packet id and the memory the packets received by one
    // networking object live in. Past its object count the memory pool falls
    // back to the heap (warning once). Every packet must be released before
    // the pool is destroyed; the pool alerts the count of those that were not.
    class packet_pool
    {
      public:
        explicit packet_pool(u64 max_object_count);
        ~packet_pool();

        packet_pool(const packet_pool&) = delete;
        packet_pool& operator=(const packet_pool&) = delete;

        // A default packet of the id, which must be below the count.
        packet_ptr create_packet(packet_id id);

        // The largest packet type's size: the memory pool's object size.
        u64 get_max_packet_size() const { return _max_packet_size; }
        memory_pool& get_memory_pool() { return *_memory_pool; }
        const memory_pool& get_memory_pool() const { return *_memory_pool; }

      private:
        template <typename Packet> void add_factory();

        std::unique_ptr<memory_pool> _memory_pool;
        std::array<std::unique_ptr<packet_factory>, packet_id_count> _factories;
        u64 _max_packet_size = 0;
    };
} // namespace velk
