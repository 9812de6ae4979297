#include "engine/utility/memory_pool.h"

#include "engine/utility/assert.h"

#include <new>

namespace velk
{
    memory_pool::memory_pool(std::string name, bool can_exceed_max_object_count)
        : _name(std::move(name)), _can_exceed_max_object_count(can_exceed_max_object_count)
    {
    }

    memory_pool::~memory_pool()
    {
        if (_buffer == nullptr)
        {
            return;
        }
        if (_created_object_count != 0)
        {
            VELK_ALERT("pool({}) has {} unreleased objects", _name, _created_object_count);
        }
        _buffer.reset();
        _max_object_size = 0;
        _max_object_count = 0;
        _next_free_node = nullptr;
    }

    // Slots are laid out at a multiple of the link's alignment, so that the
    // link of a free slot and the objects in the slots stay aligned whatever
    // the object size.
    u64 memory_pool::get_slot_stride() const
    {
        constexpr u64 alignment = alignof(node);
        return (_max_object_size + alignment - 1) / alignment * alignment;
    }

    bool memory_pool::is_object_ptr_in_buffer(const void* object) const
    {
        const u8* const begin = _buffer.get();
        const u8* const address = static_cast<const u8*>(object);
        return begin != nullptr && address >= begin && address < begin + get_slot_stride() * _max_object_count;
    }

    void memory_pool::initialize(u64 max_object_size, u64 max_object_count)
    {
        VELK_ASSERT(max_object_size >= sizeof(node));
        // A second set-up would strand the slots handed out from the first.
        if (!VELK_CHECK(_buffer == nullptr))
        {
            return;
        }
        _max_object_size = max_object_size;
        _max_object_count = max_object_count;
        if (max_object_count == 0)
        {
            return;
        }

        const u64 stride = get_slot_stride();
        _buffer = std::make_unique<u8[]>(stride * max_object_count);

        VELK_ASSERT(_next_free_node == nullptr);
        for (u64 i = 0; i < max_object_count; ++i)
        {
            node* const slot = reinterpret_cast<node*>(_buffer.get() + i * stride);
            slot->next = i + 1 < max_object_count ? reinterpret_cast<node*>(_buffer.get() + (i + 1) * stride) : nullptr;
        }
        _next_free_node = reinterpret_cast<node*>(_buffer.get());
    }

    void* memory_pool::allocate(u64 object_size)
    {
        // An object larger than a slot goes to the heap rather than overrun it.
        const bool does_fit_slot = VELK_CHECK(object_size <= _max_object_size);
        VELK_ASSERT(!_is_creating_object);
        _is_creating_object = true;

        void* object_buffer = nullptr;
        if (_created_object_count < _max_object_count)
        {
            VELK_ASSERT(_next_free_node != nullptr);
            if (does_fit_slot && _next_free_node != nullptr)
            {
                node* const slot = _next_free_node;
                _next_free_node = slot->next;
                object_buffer = slot;
            }
        }
        else
        {
            VELK_ASSERT(_can_exceed_max_object_count);
            if (_should_warn_when_full)
            {
                _should_warn_when_full = false;
                VELK_LOG("WARNING: pool({}) has run out of allocated memory (max_object_count: {}). new/delete is "
                         "being used as a fallback.",
                         _name, _max_object_count);
            }
        }
        if (object_buffer == nullptr)
        {
            object_buffer = ::operator new(object_size);
            VELK_ASSERT(!is_object_ptr_in_buffer(object_buffer));
        }

        ++_created_object_count;
        _is_creating_object = false;
        return object_buffer;
    }

    void memory_pool::release(void* object)
    {
        if (is_object_ptr_in_buffer(object))
        {
            node* const slot = static_cast<node*>(object);
            slot->next = _next_free_node;
            _next_free_node = slot;
        }
        else
        {
            ::operator delete(object);
        }
        if (VELK_CHECK(_created_object_count > 0))
        {
            --_created_object_count;
        }
    }
} // namespace velk
