#include "engine/collections/byte_vector.h"

#include "engine/utility/assert.h"

#include <algorithm>
#include <cstring>

namespace velk
{
    byte_vector::byte_vector(u64 initial_capacity)
        : _data(std::make_unique_for_overwrite<u8[]>(initial_capacity)), _capacity(initial_capacity)
    {
        VELK_ASSERT(initial_capacity > 0);
    }

    void byte_vector::append(std::span<const u8> bytes)
    {
        if (bytes.empty())
        {
            return;
        }
        if (_end + bytes.size() > _capacity && _begin != 0)
        {
            std::memmove(_data.get(), _data.get() + _begin, _end - _begin);
            _end -= _begin;
            _begin = 0;
        }
        if (_end + bytes.size() > _capacity)
        {
            const u64 new_capacity = std::max<u64>(_capacity + bytes.size(), 2 * _capacity);
            std::unique_ptr<u8[]> new_data = std::make_unique_for_overwrite<u8[]>(new_capacity);
            std::memcpy(new_data.get(), _data.get() + _begin, _end - _begin);
            _data = std::move(new_data);
            _capacity = new_capacity;
            _end -= _begin;
            _begin = 0;
        }
        VELK_ASSERT(_end + bytes.size() <= _capacity);
        std::memcpy(_data.get() + _end, bytes.data(), bytes.size());
        _end += bytes.size();
    }

    void byte_vector::pop_front(u64 size_to_pop)
    {
        if (!VELK_CHECK(size_to_pop <= size()))
        {
            size_to_pop = size();
        }
        _begin += size_to_pop;
        VELK_ASSERT(_begin <= _end);
    }
} // namespace velk
