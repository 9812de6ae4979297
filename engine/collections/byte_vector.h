#pragma once

#include "engine/utility/integer_types.h"

#include <memory>
#include <span>

namespace velk
{
    // A growable byte buffer with a consumed front: bytes are appended at the
    // end and taken off the front; the live bytes are those from _begin to
    // _end. Appending compacts before it grows.
    class byte_vector
    {
      public:
        explicit byte_vector(u64 initial_capacity);

        byte_vector(const byte_vector&) = delete;
        byte_vector& operator=(const byte_vector&) = delete;

        void append(std::span<const u8> bytes);
        // Drops the given count of bytes from the front.
        void pop_front(u64 size_to_pop);

        // The live bytes.
        const u8* data() const { return _data.get() + _begin; }
        u64 size() const { return _end - _begin; }
        bool empty() const { return _end == _begin; }
        u64 capacity() const { return _capacity; }

      private:
        std::unique_ptr<u8[]> _data;
        u64 _capacity = 0;
        u64 _begin = 0;
        u64 _end = 0;
    };
} // namespace velk
