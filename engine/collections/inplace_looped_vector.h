#pragma once

#include "engine/collections/stand_in_element.h"
#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace velk
{
    // A ring of the last elements pushed, stored in place. The ring uses
    // `max_size` of the `Capacity` slots, fixed when it is made; pushing onto
    // a full ring removes the oldest element first. Element i (0 is the
    // oldest) lies in slot (_begin + i) modulo _max_size, and the ring counts
    // every element removed from its front, so that removed_count() + i
    // numbers element i among all elements ever pushed.
    template <typename T, std::size_t Capacity> class inplace_looped_vector
    {
        static_assert(Capacity > 0, "an inplace_looped_vector holds at least one element");

      public:
        using value_type = T;
        using size_type = std::size_t;

        inplace_looped_vector() = default;

        // A ring size outside [1, Capacity] is reported and clamped into it,
        // so the ring never reaches past its storage.
        explicit inplace_looped_vector(size_type max_size) : _max_size(max_size)
        {
            if (!VELK_CHECK(max_size > 0 && max_size <= Capacity))
            {
                _max_size = max_size == 0 ? 1 : Capacity;
            }
        }

        inplace_looped_vector(const inplace_looped_vector& other)
            : _max_size(other._max_size), _begin(other._begin), _removed_count(other._removed_count)
        {
            for (size_type i = 0; i < other.size(); ++i)
            {
                std::construct_at(slot(i), *other.slot(i));
                ++_size;
            }
        }

        inplace_looped_vector& operator=(const inplace_looped_vector& other)
        {
            if (this != &other)
            {
                destroy_elements();
                _max_size = other._max_size;
                _begin = other._begin;
                _removed_count = other._removed_count;
                for (size_type i = 0; i < other.size(); ++i)
                {
                    std::construct_at(slot(i), *other.slot(i));
                    ++_size;
                }
            }
            return *this;
        }

        ~inplace_looped_vector() { destroy_elements(); }

        size_type size() const { return static_cast<size_type>(_size); }
        size_type max_size() const { return static_cast<size_type>(_max_size); }
        bool empty() const { return _size == 0; }
        bool is_index_valid(size_type i) const { return i < _size; }
        u64 removed_count() const { return _removed_count; }

        void push_back(T value)
        {
            if (_size == _max_size)
            {
                pop_front();
            }
            if (!VELK_CHECK(_size < _max_size))
            {
                return;
            }
            std::construct_at(slot(size()), std::move(value));
            ++_size;
        }

        // Removes the oldest element; refused on an empty ring.
        void pop_front()
        {
            if (!VELK_CHECK(_size > 0))
            {
                return;
            }
            std::destroy_at(slot(0));
            --_size;
            ++_removed_count;
            _begin = (_begin + 1) % _max_size;
        }

        // An index past the end yields the stand-in element (see
        // stand_in_element.h), never a slot that holds no element.
        T& operator[](size_type i)
        {
            if (!VELK_CHECK(is_index_valid(i)))
            {
                return detail::stand_in_element<T>();
            }
            return *slot(i);
        }

        const T& operator[](size_type i) const
        {
            if (!VELK_CHECK(is_index_valid(i)))
            {
                return detail::stand_in_element<T>();
            }
            return *slot(i);
        }

        // The newest element.
        T& back()
        {
            if (!VELK_CHECK(size() > 0))
            {
                return detail::stand_in_element<T>();
            }
            return (*this)[size() - 1];
        }

        const T& back() const
        {
            if (!VELK_CHECK(size() > 0))
            {
                return detail::stand_in_element<T>();
            }
            return (*this)[size() - 1];
        }

      private:
        void destroy_elements()
        {
            for (size_type i = 0; i < size(); ++i)
            {
                std::destroy_at(slot(i));
            }
            _size = 0;
        }

        T* slot(size_type i) { return std::launder(reinterpret_cast<T*>(_storage)) + (_begin + i) % _max_size; }
        const T* slot(size_type i) const
        {
            return std::launder(reinterpret_cast<const T*>(_storage)) + (_begin + i) % _max_size;
        }

        u64 _size = 0;
        u64 _max_size = Capacity;
        u64 _begin = 0;
        u64 _removed_count = 0;
        alignas(T) unsigned char _storage[sizeof(T) * Capacity];
    };
} // namespace velk
