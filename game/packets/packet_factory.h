#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class packet;
    class packet_pool;

    // Makes default packets of one type in a pool's memory.
    class packet_factory
    {
      public:
        virtual ~packet_factory() = default;
        virtual u64 get_packet_size() const = 0;
        virtual packet* create(packet_pool& pool) const = 0;
    };
} // namespace velk
