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
    // A vector of at most `Capacity` elements stored in place; it never
    // allocates. Misuse (a push onto a full vector, an index past the end, an
    // erase outside the live elements) is reported through the assertion
    // handler and the operation is refused, so a handler that answers
    // "continue" never leads outside the storage.
    template <typename T, std::size_t Capacity> class inplace_vector
    {
        static_assert(Capacity > 0, "an inplace_vector holds at least one element");

      public:
        using value_type = T;
        using size_type = std::size_t;
        using iterator = T*;
        using const_iterator = const T*;
        using reference = T&;
        using const_reference = const T&;

        inplace_vector() = default;

        inplace_vector(const inplace_vector& other) { append_all(other.begin(), other.end()); }

        inplace_vector(inplace_vector&& other) noexcept
        {
            append_all(std::make_move_iterator(other.begin()), std::make_move_iterator(other.end()));
            other.clear();
        }

        inplace_vector& operator=(const inplace_vector& other)
        {
            if (this != &other)
            {
                clear();
                append_all(other.begin(), other.end());
            }
            return *this;
        }

        inplace_vector& operator=(inplace_vector&& other) noexcept
        {
            if (this != &other)
            {
                clear();
                append_all(std::make_move_iterator(other.begin()), std::make_move_iterator(other.end()));
                other.clear();
            }
            return *this;
        }

        ~inplace_vector() { clear(); }

        static constexpr size_type capacity() { return Capacity; }
        size_type size() const { return static_cast<size_type>(_size); }
        bool empty() const { return _size == 0; }
        bool is_index_valid(size_type i) const { return i < _size; }

        T* data() { return std::launder(reinterpret_cast<T*>(_storage)); }
        const T* data() const { return std::launder(reinterpret_cast<const T*>(_storage)); }
        iterator begin() { return data(); }
        iterator end() { return data() + _size; }
        const_iterator begin() const { return data(); }
        const_iterator end() const { return data() + _size; }

        // A full vector drops the element after the failed assertion.
        void push_back(const T& value) { emplace_back(value); }
        void push_back(T&& value) { emplace_back(std::move(value)); }

        template <typename... Args> void emplace_back(Args&&... args)
        {
            if (!VELK_CHECK(_size < Capacity))
            {
                return;
            }
            std::construct_at(data() + _size, std::forward<Args>(args)...);
            ++_size;
        }

        // An index past the end yields the stand-in element (see
        // stand_in_element.h), never storage outside the live elements.
        T& operator[](size_type i)
        {
            if (!VELK_CHECK(is_index_valid(i)))
            {
                return detail::stand_in_element<T>();
            }
            return data()[i];
        }

        const T& operator[](size_type i) const
        {
            if (!VELK_CHECK(is_index_valid(i)))
            {
                return detail::stand_in_element<T>();
            }
            return data()[i];
        }

        // Removes the element at the position, keeping the order of the rest;
        // returns the position, which now holds the next element. An erase on
        // an empty vector or outside the live elements is refused and returns
        // end().
        iterator erase(const_iterator position)
        {
            if (!VELK_CHECK(_size > 0))
            {
                return end();
            }
            const const_iterator first = begin();
            const const_iterator last = end() - 1;
            if (!VELK_CHECK(position >= first) || !VELK_CHECK(position <= last))
            {
                return end();
            }
            const iterator target = begin() + (position - first);
            std::move(target + 1, end(), target);
            std::destroy_at(end() - 1);
            --_size;
            return target;
        }

        // Inserts before the position, keeping the order of the rest. A full
        // vector or a position outside [begin(), end()] refuses and returns
        // end().
        iterator insert(const_iterator position, T value)
        {
            if (!VELK_CHECK(_size < Capacity))
            {
                return end();
            }
            const const_iterator first = begin();
            const const_iterator last = end();
            if (!VELK_CHECK(position >= first) || !VELK_CHECK(position <= last))
            {
                return end();
            }
            const iterator target = begin() + (position - first);
            if (target == end())
            {
                std::construct_at(end(), std::move(value));
            }
            else
            {
                std::construct_at(end(), std::move(*(end() - 1)));
                std::move_backward(target, end() - 1, end());
                *target = std::move(value);
            }
            ++_size;
            return target;
        }

        void clear()
        {
            std::destroy(begin(), end());
            _size = 0;
        }

        friend bool operator==(const inplace_vector& lhs, const inplace_vector& rhs)
        {
            return std::equal(lhs.begin(), lhs.end(), rhs.begin(), rhs.end());
        }

      private:
        template <typename Iterator> void append_all(Iterator first, Iterator last)
        {
            for (; first != last; ++first)
            {
                std::construct_at(data() + _size, *first);
                ++_size;
            }
        }

        u64 _size = 0;
        alignas(T) unsigned char _storage[sizeof(T) * Capacity];
    };
} // namespace velk
