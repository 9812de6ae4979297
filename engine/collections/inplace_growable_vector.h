#pragma once

#include "engine/collections/stand_in_element.h"
#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace velk
{
    // A small vector that keeps up to N elements in place and moves them to a
    // heap block beyond that. The heap block grows to exactly the size asked
    // for, one element at a time when appending; clearing frees it, so the
    // elements are back in place.
    template <typename T, std::size_t N> class inplace_growable_vector
    {
        static_assert(N > 0, "an inplace_growable_vector keeps at least one element in place");

      public:
        using value_type = T;
        using size_type = std::size_t;
        using iterator = T*;
        using const_iterator = const T*;
        using reference = T&;
        using const_reference = const T&;

        inplace_growable_vector() = default;

        inplace_growable_vector(const inplace_growable_vector& other) { append_all(other.begin(), other.end()); }

        inplace_growable_vector(inplace_growable_vector&& other) noexcept { take(other); }

        inplace_growable_vector& operator=(const inplace_growable_vector& other)
        {
            if (this != &other)
            {
                clear();
                append_all(other.begin(), other.end());
            }
            return *this;
        }

        inplace_growable_vector& operator=(inplace_growable_vector&& other) noexcept
        {
            if (this != &other)
            {
                clear();
                take(other);
            }
            return *this;
        }

        ~inplace_growable_vector() { clear(); }

        size_type size() const { return static_cast<size_type>(_size); }
        bool empty() const { return _size == 0; }
        bool is_on_heap() const { return _heap != nullptr; }
        size_type capacity() const { return _heap != nullptr ? static_cast<size_type>(_heap_capacity) : N; }

        T* data() { return _heap != nullptr ? _heap : inplace_data(); }
        const T* data() const { return _heap != nullptr ? _heap : inplace_data(); }
        iterator begin() { return data(); }
        iterator end() { return data() + _size; }
        const_iterator begin() const { return data(); }
        const_iterator end() const { return data() + _size; }

        // Makes room for n elements: nothing happens while n fits in place or
        // in the current heap block; otherwise the elements move to a new heap
        // block of exactly n elements.
        void reserve(size_type n)
        {
            if (n <= N || n <= _heap_capacity)
            {
                return;
            }
            std::allocator<T> allocator;
            T* const block = allocator.allocate(n);
            std::uninitialized_move(begin(), end(), block);
            std::destroy(begin(), end());
            if (_heap != nullptr)
            {
                allocator.deallocate(_heap, static_cast<size_type>(_heap_capacity));
            }
            _heap = block;
            _heap_capacity = n;
        }

        void push_back(const T& value) { emplace_back(value); }
        void push_back(T&& value) { emplace_back(std::move(value)); }

        template <typename... Args> T& emplace_back(Args&&... args)
        {
            // The value may live in this vector: build it before the elements move.
            T value(std::forward<Args>(args)...);
            reserve(size() + 1);
            T* const element = std::construct_at(data() + _size, std::move(value));
            ++_size;
            return *element;
        }

        // An index past the end yields the stand-in element (see
        // stand_in_element.h), never storage outside the live elements.
        T& operator[](size_type i)
        {
            if (!VELK_CHECK(i < _size))
            {
                return detail::stand_in_element<T>();
            }
            return data()[i];
        }

        const T& operator[](size_type i) const
        {
            if (!VELK_CHECK(i < _size))
            {
                return detail::stand_in_element<T>();
            }
            return data()[i];
        }

        T& front()
        {
            if (!VELK_CHECK(!empty()))
            {
                return detail::stand_in_element<T>();
            }
            return (*this)[0];
        }

        const T& front() const
        {
            if (!VELK_CHECK(!empty()))
            {
                return detail::stand_in_element<T>();
            }
            return (*this)[0];
        }

        // Destroys every element and frees the heap block: the vector is back
        // in place.
        void clear()
        {
            std::destroy(begin(), end());
            _size = 0;
            if (_heap != nullptr)
            {
                std::allocator<T>().deallocate(_heap, static_cast<size_type>(_heap_capacity));
                _heap = nullptr;
                _heap_capacity = 0;
            }
        }

      private:
        T* inplace_data() { return std::launder(reinterpret_cast<T*>(_storage)); }
        const T* inplace_data() const { return std::launder(reinterpret_cast<const T*>(_storage)); }

        template <typename Iterator> void append_all(Iterator first, Iterator last)
        {
            reserve(static_cast<size_type>(std::distance(first, last)));
            for (; first != last; ++first)
            {
                std::construct_at(data() + _size, *first);
                ++_size;
            }
        }

        // Takes the other vector's heap block, or moves its in-place elements;
        // the other vector is left empty and in place.
        void take(inplace_growable_vector& other)
        {
            if (other._heap != nullptr)
            {
                _heap = std::exchange(other._heap, nullptr);
                _heap_capacity = std::exchange(other._heap_capacity, 0);
                _size = std::exchange(other._size, 0);
                return;
            }
            append_all(std::make_move_iterator(other.begin()), std::make_move_iterator(other.end()));
            other.clear();
        }

        u64 _size = 0;
        alignas(T) unsigned char _storage[sizeof(T) * N];
        T* _heap = nullptr;
        u64 _heap_capacity = 0;
    };
} // namespace velk
