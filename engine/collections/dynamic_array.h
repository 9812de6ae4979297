#pragma once

#include "engine/collections/stand_in_element.h"
#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace velk
{
    // A heap array whose count is fixed when it is made or reset. The heap
    // block stores the count immediately before the elements.
    template <typename T> class dynamic_array
    {
      public:
        using value_type = T;
        using size_type = std::size_t;
        using iterator = T*;
        using const_iterator = const T*;
        using reference = T&;
        using const_reference = const T&;

        dynamic_array() = default;

        explicit dynamic_array(size_type count) { reset(count); }

        dynamic_array(const dynamic_array& other)
        {
            if (other._size > 0)
            {
                T* const elements = allocate_block(static_cast<size_type>(other._size));
                std::uninitialized_copy(other.begin(), other.end(), elements);
                _data = elements;
                _size = other._size;
            }
        }

        dynamic_array(dynamic_array&& other) noexcept
            : _size(std::exchange(other._size, 0)), _data(std::exchange(other._data, nullptr))
        {
        }

        dynamic_array& operator=(const dynamic_array& other)
        {
            if (this != &other)
            {
                dynamic_array copy(other);
                swap(copy);
            }
            return *this;
        }

        dynamic_array& operator=(dynamic_array&& other) noexcept
        {
            if (this != &other)
            {
                dynamic_array taken(std::move(other));
                swap(taken);
            }
            return *this;
        }

        ~dynamic_array() { release(_data, _size); }

        // The largest count a block can hold.
        static constexpr size_type max_size()
        {
            return (std::numeric_limits<size_type>::max() - header_size) / sizeof(T);
        }

        // Replaces the elements with count default-constructed ones, made in
        // order before the old ones are destroyed in reverse order. A count of
        // 0 leaves a valid empty array. A count no block can hold is reported
        // and the array is left as it was.
        void reset(size_type count)
        {
            if (!VELK_CHECK(count <= max_size()))
            {
                return;
            }
            T* elements = nullptr;
            if (count > 0)
            {
                elements = allocate_block(count);
                for (size_type i = 0; i < count; ++i)
                {
                    std::construct_at(elements + i);
                }
            }
            release(_data, _size);
            _data = elements;
            _size = count;
        }

        size_type size() const { return static_cast<size_type>(_size); }
        bool empty() const { return _size == 0; }

        T* data() { return _data; }
        const T* data() const { return _data; }
        iterator begin() { return _data; }
        iterator end() { return _data + _size; }
        const_iterator begin() const { return _data; }
        const_iterator end() const { return _data + _size; }

        // An index past the end yields the stand-in element (see
        // stand_in_element.h), never memory outside the block.
        T& operator[](size_type index)
        {
            if (!VELK_CHECK(index < _size))
            {
                return detail::stand_in_element<T>();
            }
            return _data[index];
        }

        const T& operator[](size_type index) const
        {
            if (!VELK_CHECK(index < _size))
            {
                return detail::stand_in_element<T>();
            }
            return _data[index];
        }

        // An id without a value reports "has_value()" and then fails the range
        // check like any index past the end.
        template <named_integral_value I, typename Tag> T& operator[](named_integral<I, Tag> index)
        {
            return (*this)[index.index()];
        }

        template <named_integral_value I, typename Tag> const T& operator[](named_integral<I, Tag> index) const
        {
            return (*this)[index.index()];
        }

        void swap(dynamic_array& other) noexcept
        {
            std::swap(_size, other._size);
            std::swap(_data, other._data);
        }

      private:
        // The count sits right before the first element, in a header padded to
        // the element alignment.
        static constexpr size_type block_alignment = std::max(alignof(T), alignof(u64));
        static constexpr size_type header_size = (sizeof(u64) + alignof(T) - 1) / alignof(T) * alignof(T);

        static T* allocate_block(size_type count)
        {
            const size_type bytes = header_size + count * sizeof(T);
            std::byte* block = nullptr;
            if constexpr (block_alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            {
                block = static_cast<std::byte*>(::operator new (bytes, std::align_val_t{block_alignment}));
            }
            else
            {
                block = static_cast<std::byte*>(::operator new(bytes));
            }
            const u64 stored_count = count;
            std::memcpy(block + header_size - sizeof(u64), &stored_count, sizeof(u64));
            return reinterpret_cast<T*>(block + header_size);
        }

        static void release(T* elements, u64 count)
        {
            if (elements == nullptr)
            {
                return;
            }
            for (u64 i = count; i > 0; --i)
            {
                std::destroy_at(elements + (i - 1));
            }
            std::byte* const block = reinterpret_cast<std::byte*>(elements) - header_size;
            if constexpr (block_alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            {
                ::operator delete (block, std::align_val_t{block_alignment});
            }
            else
            {
                ::operator delete(block);
            }
        }

        u64 _size = 0;
        T* _data = nullptr;
    };
} // namespace velk
