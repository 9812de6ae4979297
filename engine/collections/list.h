#pragma once

#include "engine/collections/stand_in_element.h"
#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>

namespace velk
{
    // A doubly linked list that allocates one node per element. Every
    // insertion and removal increments the list's version, and comparing two
    // iterators asserts that they saw the same version, so an iterator kept
    // across a change is caught when it is compared with a fresh end().
    template <typename T> class list
    {
        struct list_node
        {
            list_node* next = nullptr;
            list_node* previous = nullptr;
            T value;
        };

      public:
        template <bool IsConst> class basic_iterator
        {
          public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            using pointer = std::conditional_t<IsConst, const T*, T*>;
            using reference = std::conditional_t<IsConst, const T&, T&>;

            basic_iterator() = default;

            basic_iterator(list_node* node, const list* list) : _node(node), _list(list)
            {
                VELK_ASSERT(list != nullptr);
                if (list != nullptr)
                {
                    _version = list->_version;
                }
            }

            operator basic_iterator<true>() const requires(!IsConst)
            {
                basic_iterator<true> result;
                result._node = _node;
                result._list = _list;
                result._version = _version;
                return result;
            }

            // Dereferencing the end yields the stand-in element (see
            // stand_in_element.h).
            reference operator*() const
            {
                if (!VELK_CHECK(_node != nullptr))
                {
                    return detail::stand_in_element<T>();
                }
                return _node->value;
            }

            pointer operator->() const { return &**this; }

            // Stepping past the end is refused: the iterator stays at the end.
            basic_iterator& operator++()
            {
                if (VELK_CHECK(_node != nullptr))
                {
                    _node = _node->next;
                }
                return *this;
            }

            basic_iterator operator++(int)
            {
                basic_iterator previous = *this;
                ++*this;
                return previous;
            }

            template <bool OtherConst> bool operator==(const basic_iterator<OtherConst>& rhs) const
            {
                VELK_ASSERT(_version == rhs._version);
                return _node == rhs._node;
            }

          private:
            friend class list;
            template <bool> friend class basic_iterator;

            list_node* _node = nullptr;
            const list* _list = nullptr;
            u32 _version = 0;
        };

        using value_type = T;
        using size_type = std::size_t;
        using iterator = basic_iterator<false>;
        using const_iterator = basic_iterator<true>;
        using reference = T&;
        using const_reference = const T&;

        list() = default;

        list(const list& other)
        {
            for (const T& value : other)
            {
                push_back(value);
            }
        }

        list(list&& other) noexcept { exchange_nodes(other); }

        list& operator=(const list& other)
        {
            if (this != &other)
            {
                list copy(other);
                clear();
                exchange_nodes(copy);
            }
            return *this;
        }

        list& operator=(list&& other) noexcept
        {
            if (this != &other)
            {
                clear();
                exchange_nodes(other);
            }
            return *this;
        }

        ~list() { clear(); }

        size_type size() const { return static_cast<size_type>(_size); }
        bool empty() const { return _size == 0; }

        iterator begin() { return iterator(_first_node, this); }
        iterator end() { return iterator(nullptr, this); }
        const_iterator begin() const { return const_iterator(_first_node, this); }
        const_iterator end() const { return const_iterator(nullptr, this); }

        // Links a new node before the position (at the end for end()) and
        // returns an iterator to it that carries the new version. A position
        // of another list is refused and returns end().
        iterator insert(const_iterator position, T value)
        {
            if (!VELK_CHECK(position._list == this))
            {
                return end();
            }
            ++_size;
            list_node* const node = new list_node{nullptr, nullptr, std::move(value)};
            link_before(node, position._node);
            ++_version;
            return iterator(node, this);
        }

        iterator push_back(T value) { return insert(end(), std::move(value)); }

        // Unlinks and frees the node at the position; returns an iterator to
        // the next node. The end, a position of another list and an erase on
        // an empty list are refused and return end().
        iterator erase(const_iterator position)
        {
            list_node* const node = position._node;
            if (!VELK_CHECK(node != nullptr) || !VELK_CHECK(position._list == this) || !VELK_CHECK(_size > 0))
            {
                return end();
            }
            ++_version;
            list_node* const next = node->next;
            unlink(node);
            --_size;
            delete node;
            return iterator(next, this);
        }

        void clear()
        {
            list_node* node = _first_node;
            while (node != nullptr)
            {
                list_node* const next = node->next;
                delete node;
                node = next;
            }
            _first_node = nullptr;
            _last_node = nullptr;
            _size = 0;
            ++_version;
        }

        // The element at index i, reached by walking i nodes from the first.
        // An index past the end yields the stand-in element (see
        // stand_in_element.h).
        T& operator[](size_type i)
        {
            if (!VELK_CHECK(i < size()))
            {
                return detail::stand_in_element<T>();
            }
            return *walk(begin(), i);
        }

        const T& operator[](size_type i) const
        {
            if (!VELK_CHECK(i < size()))
            {
                return detail::stand_in_element<T>();
            }
            return *walk(begin(), i);
        }

        T& front()
        {
            if (!VELK_CHECK(_size > 0))
            {
                return detail::stand_in_element<T>();
            }
            return (*this)[0];
        }

        const T& front() const
        {
            if (!VELK_CHECK(_size > 0))
            {
                return detail::stand_in_element<T>();
            }
            return (*this)[0];
        }

        T& back()
        {
            if (!VELK_CHECK(_size > 0))
            {
                return detail::stand_in_element<T>();
            }
            return (*this)[size() - 1];
        }

        const T& back() const
        {
            if (!VELK_CHECK(_size > 0))
            {
                return detail::stand_in_element<T>();
            }
            return (*this)[size() - 1];
        }

        // Moves every element of other into this list, each before the first
        // element of this list that it must precede by the predicate, so equal
        // elements of this list stay before those of other. Both lists are
        // expected to be sorted by the predicate. Merging a list into itself
        // is refused.
        template <typename Predicate = std::less<>> void merge(list& other, Predicate predicate = {})
        {
            if (!VELK_CHECK(this != &other))
            {
                return;
            }
            list_node* position = _first_node;
            while (other._first_node != nullptr)
            {
                list_node* const moving = other._first_node;
                while (position != nullptr && !predicate(moving->value, position->value))
                {
                    position = position->next;
                }
                other.unlink(moving);
                --other._size;
                ++other._version;
                link_before(moving, position);
                ++_size;
                ++_version;
            }
        }

        // Stable bottom-up merge sort: nodes are taken from the front one at a
        // time and carried upward through the bins, bin k holding a sorted run
        // of 2^k nodes; the last bin takes whatever exceeds the others.
        template <typename Predicate = std::less<>> void sort(Predicate predicate = {})
        {
            if (_size < 2)
            {
                return;
            }
            constexpr size_type max_bins = 26;
            list carry;
            list bins[max_bins];
            size_type bin_max = 0;
            while (_first_node != nullptr)
            {
                list_node* const moving = _first_node;
                unlink(moving);
                --_size;
                ++_version;
                carry.link_before(moving, nullptr);
                ++carry._size;
                ++carry._version;

                size_type bin = 0;
                for (; bin < bin_max && !bins[bin].empty(); ++bin)
                {
                    bins[bin].merge(carry, predicate);
                    carry.exchange_nodes(bins[bin]);
                }
                if (bin == max_bins)
                {
                    bins[max_bins - 1].merge(carry, predicate);
                }
                else
                {
                    carry.exchange_nodes(bins[bin]);
                    if (bin == bin_max)
                    {
                        ++bin_max;
                    }
                }
            }
            // Higher bins hold earlier runs, so each merges the lower one in.
            for (size_type bin = 1; bin < bin_max; ++bin)
            {
                bins[bin].merge(bins[bin - 1], predicate);
            }
            if (VELK_CHECK(bin_max > 0))
            {
                merge(bins[bin_max - 1], predicate);
            }
        }

      private:
        template <typename Iterator> static Iterator walk(Iterator position, size_type steps)
        {
            for (size_type step = 0; step < steps; ++step)
            {
                ++position;
            }
            return position;
        }

        void link_before(list_node* node, list_node* next)
        {
            if (next == nullptr)
            {
                if (_last_node != nullptr)
                {
                    VELK_ASSERT(_last_node->next == nullptr);
                    _last_node->next = node;
                }
                node->previous = _last_node;
                node->next = nullptr;
                _last_node = node;
                if (_first_node == nullptr)
                {
                    _first_node = node;
                }
                return;
            }
            node->next = next;
            node->previous = next->previous;
            if (next->previous != nullptr)
            {
                next->previous->next = node;
            }
            next->previous = node;
            if (next == _first_node)
            {
                _first_node = node;
            }
        }

        void unlink(list_node* node)
        {
            if (node->previous != nullptr)
            {
                node->previous->next = node->next;
            }
            else
            {
                _first_node = node->next;
            }
            if (node->next != nullptr)
            {
                node->next->previous = node->previous;
            }
            else
            {
                _last_node = node->previous;
            }
            node->next = nullptr;
            node->previous = nullptr;
        }

        // Exchanges the nodes of the two lists. Both versions grow, so no
        // iterator of either list matches a fresh end() afterwards.
        void exchange_nodes(list& other)
        {
            std::swap(_first_node, other._first_node);
            std::swap(_last_node, other._last_node);
            std::swap(_size, other._size);
            ++_version;
            ++other._version;
        }

        list_node* _first_node = nullptr;
        list_node* _last_node = nullptr;
        u64 _size = 0;
        u32 _version = 0;
    };
} // namespace velk
