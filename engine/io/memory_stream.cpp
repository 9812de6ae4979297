#include "engine/io/memory_stream.h"

#include "engine/utility/assert.h"

#include <algorithm>
#include <cstring>

namespace velk
{
    memory_stream::memory_stream(std::unique_ptr<u8[]> buffer, u64 size)
        : _read_buffer(std::move(buffer)), _read_size(size)
    {
    }

    memory_stream::memory_stream(u64 initial_capacity) : _write_buffer(std::make_unique<byte_vector>(initial_capacity))
    {
    }

    memory_stream::memory_stream(memory_stream&& write_stream) : _write_buffer(write_stream.take_write_buffer())
    {
        _read_size = _write_buffer != nullptr ? _write_buffer->size() : 0;
    }

    std::unique_ptr<byte_vector> memory_stream::take_write_buffer()
    {
        VELK_ASSERT(_write_buffer != nullptr);
        return std::move(_write_buffer);
    }

    u64 memory_stream::get_size()
    {
        return _read_size;
    }

    void memory_stream::seek(seek_origin origin, u64 offset)
    {
        // Only a buffer can be read again from another position.
        if (!VELK_CHECK(_read_buffer != nullptr))
        {
            return;
        }
        // Positions beyond the content are clamped to its end.
        switch (origin)
        {
        case seek_origin::current:
            VELK_ASSERT(offset <= _read_size - _read_offset);
            _read_offset += std::min(offset, _read_size - _read_offset);
            break;
        case seek_origin::begin:
            VELK_ASSERT(offset <= _read_size);
            _read_offset = std::min(offset, _read_size);
            break;
        case seek_origin::end:
            VELK_ASSERT(offset <= _read_size);
            _read_offset = _read_size - std::min(offset, _read_size);
            break;
        default:
            VELK_ASSERT(false);
            break;
        }
    }

    u64 memory_stream::read_bytes(void* data, u64 size)
    {
        u64 n = std::min(size, _read_size - _read_offset);
        if (n == 0)
        {
            return 0;
        }
        if (_read_buffer != nullptr)
        {
            std::memcpy(data, _read_buffer.get() + _read_offset, n);
        }
        else if (_write_buffer != nullptr)
        {
            VELK_ASSERT(_read_size - _read_offset == _write_buffer->size());
            n = std::min(n, _write_buffer->size());
            std::memcpy(data, _write_buffer->data(), n);
            _write_buffer->pop_front(n);
        }
        else
        {
            n = 0;
        }
        _read_offset += n;
        return n;
    }

    void memory_stream::write_bytes(const void* data, u64 size)
    {
        if (!VELK_CHECK(_write_buffer != nullptr) || !VELK_CHECK(data != nullptr || size == 0))
        {
            return;
        }
        _write_buffer->append({static_cast<const u8*>(data), size});
    }

    void memory_stream::flush() {}
} // namespace velk
