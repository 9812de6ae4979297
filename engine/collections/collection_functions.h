#pragma once

#include "engine/utility/assert.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>

// Helpers over any sequence with begin/end, push_back, insert(position, value)
// and erase(position): standard vectors, inplace vectors and lists. Every
// precondition is reported through the assertion handler; an operation whose
// precondition failed changes nothing.
namespace velk
{
    namespace detail
    {
        // A position given as a signed or unsigned integer, compared with 0 and
        // with a container size without mixing signedness.
        template <typename Index> struct collection_index
        {
            Index value;

            friend bool operator>=(collection_index index, int bound)
            {
                return std::cmp_greater_equal(index.value, bound);
            }
            friend bool operator<(collection_index index, std::size_t bound)
            {
                return std::cmp_less(index.value, bound);
            }
            friend bool operator<=(collection_index index, std::size_t bound)
            {
                return std::cmp_less_equal(index.value, bound);
            }
        };
    } // namespace detail

    template <typename Collection, typename Value> bool contains(const Collection& dst, const Value& value)
    {
        return std::find(std::begin(dst), std::end(dst), value) != std::end(dst);
    }

    // Appends the value unless it is already there.
    template <typename Collection, typename Value> void add_unique(Collection& dst, Value&& value)
    {
        if (!VELK_CHECK(std::find(std::begin(dst), std::end(dst), value) == std::end(dst)))
        {
            return;
        }
        dst.push_back(std::forward<Value>(value));
    }

    // Erases the first element equal to the value, keeping the order of the
    // rest; returns whether there was one.
    template <typename Collection, typename Value> bool try_remove_value(Collection& dst, const Value& value)
    {
        const auto iter = std::find(std::begin(dst), std::end(dst), value);
        if (iter == std::end(dst))
        {
            return false;
        }
        dst.erase(iter);
        return true;
    }

    // The same, where the value must be there.
    template <typename Collection, typename Value> void remove_value(Collection& dst, const Value& value)
    {
        const auto iter = std::find(std::begin(dst), std::end(dst), value);
        if (!VELK_CHECK(iter != std::end(dst)))
        {
            return;
        }
        dst.erase(iter);
    }

    // Erases the first element whose key (the projection of the element, for
    // example a member pointer to the entity a record starts with) equals the
    // key, keeping the order of the rest; the key must be there.
    template <typename Collection, typename Key, typename Projection>
    void remove_by_key(Collection& dst, const Key& key, Projection projection)
    {
        const auto iter = std::find_if(std::begin(dst), std::end(dst),
                                       [&](const auto& element) { return std::invoke(projection, element) == key; });
        if (!VELK_CHECK(iter != std::end(dst)))
        {
            return;
        }
        dst.erase(iter);
    }

    // Erases the element at the index, keeping the order of the rest. An index
    // outside the elements is refused.
    template <typename Collection, typename Index>
    requires std::is_integral_v<Index>
    void erase_at_index(Collection& dst, Index position)
    {
        const detail::collection_index<Index> index{position};
        if (!VELK_CHECK(index >= 0 && index < dst.size()))
        {
            return;
        }
        dst.erase(std::next(std::begin(dst), static_cast<std::ptrdiff_t>(position)));
    }

    // Inserts the value before the index (at the end for the size), keeping
    // the order of the rest. An index outside [0, size] is refused.
    template <typename Collection, typename Index, typename Value>
    requires std::is_integral_v<Index>
    void insert_at_index(Collection& dst, Index position, Value&& value)
    {
        const detail::collection_index<Index> index{position};
        if (!VELK_CHECK(index >= 0 && index <= dst.size()))
        {
            return;
        }
        dst.insert(std::next(std::begin(dst), static_cast<std::ptrdiff_t>(position)), std::forward<Value>(value));
    }
} // namespace velk
