#pragma once

#include "engine/serialization/serializer.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace velk
{
    // The maximum count of callers that want no limit.
    inline constexpr u64 unlimited_array_size = 4294967295;

    namespace detail
    {
        // How many elements a positional reader may reserve before any of
        // them is read: its count comes straight from the data, so larger
        // arrays grow as their elements actually arrive.
        template <typename T> constexpr u64 max_unverified_reserve = std::max<u64>(1, 65536 / sizeof(T));

        // Appends a default element and gives it for reading in place.
        template <typename Sequence> auto& append_default_element(Sequence& values)
        {
            using element_type = typename Sequence::value_type;
            if constexpr (requires { values.push_back(element_type{}).operator->(); })
            {
                // A linked list hands back an iterator to the new node.
                return *values.push_back(element_type{});
            }
            else
            {
                values.emplace_back();
                return *std::prev(values.end());
            }
        }

        // Appends size default elements to an emptied sequence (a vector, a
        // fixed-capacity vector or a list), each read in place with its
        // element form. With a positional reader the loop ends at the first
        // error, since everything after it would be read out of place.
        template <typename Sequence> void read_sequence_elements(serializer& s, reader& r, Sequence& values, u64 size)
        {
            using element_type = typename Sequence::value_type;
            const bool can_resume = r.can_resume_after_error();
            if constexpr (requires { values.reserve(size); })
            {
                values.reserve(can_resume ? size : std::min(size, max_unverified_reserve<element_type>));
            }
            const u64 error_count = r.get_error_count();
            for (u64 i = 0; i < size; ++i)
            {
                serialize_element(s, append_default_element(values));
                if (!can_resume && r.get_error_count() != error_count)
                {
                    break;
                }
            }
        }

        template <typename Sequence> void write_sequence_elements(serializer& s, Sequence& values)
        {
            for (auto& value : values)
            {
                serialize_element(s, value);
            }
        }

        // The keyed steps shared by every growable sequence.
        template <typename Sequence>
        void serialize_sequence(serializer& s, std::string_view key, Sequence& values,
                                const size_compression& compression, u64 max_size)
        {
            if (s.is_reading())
            {
                reader& r = s.get_reader();
                u64 size = 0;
                r.begin_array(key, size, compression, false);
                if (size > max_size)
                {
                    r.add_size_overflow_error(key, max_size, size);
                    size = 0;
                }
                values.clear();
                read_sequence_elements(s, r, values, size);
                r.end_array();
            }
            else
            {
                writer& w = s.get_writer();
                w.begin_array(key, values.size(), compression, false, false);
                write_sequence_elements(s, values);
                w.end_array();
            }
        }

        // The same for a sequence that is itself an element of an array.
        template <typename Sequence>
        void serialize_sequence_element(serializer& s, Sequence& values, const size_compression& compression,
                                        u64 max_size)
        {
            if (s.is_reading())
            {
                reader& r = s.get_reader();
                u64 size = 0;
                r.begin_array_element(size, compression, false);
                if (size > max_size)
                {
                    r.add_element_size_overflow_error(max_size, size);
                    size = 0;
                }
                values.clear();
                read_sequence_elements(s, r, values, size);
                r.end_array_element();
            }
            else
            {
                writer& w = s.get_writer();
                w.begin_array_element(values.size(), compression, false, false);
                write_sequence_elements(s, values);
                w.end_array_element();
            }
        }

        // A sequence under a key, present only when it is not empty.
        template <typename Sequence>
        void serialize_optional_sequence(serializer& s, std::string_view key, Sequence& values, u64 max_size)
        {
            bool is_present = !values.empty();
            if (s.is_reading())
            {
                values.clear();
                is_present = false;
                s.get_reader().read_presence(key, is_present);
            }
            else
            {
                s.get_writer().write_presence(key, is_present);
            }
            if (is_present)
            {
                serialize_sequence(s, key, values, size_compression{}, max_size);
            }
        }
    } // namespace detail

    // A growable array under a key, each element through its element form.
    // Reading a count above max_size adds "size overflow ..." and leaves the
    // vector empty.
    template <typename T>
    void serialize_vector(serializer& s, std::string_view key, std::vector<T>& values,
                          const size_compression& compression = {}, u64 max_size = unlimited_array_size)
    {
        detail::serialize_sequence(s, key, values, compression, max_size);
    }

    template <typename T>
    void serialize_vector_element(serializer& s, std::vector<T>& values, const size_compression& compression = {},
                                  u64 max_size = unlimited_array_size)
    {
        detail::serialize_sequence_element(s, values, compression, max_size);
    }

    template <typename T> void serialize(serializer& s, std::string_view key, std::vector<T>& values)
    {
        serialize_vector(s, key, values);
    }

    template <typename T> void serialize_element(serializer& s, std::vector<T>& values)
    {
        serialize_vector_element(s, values);
    }

    // A list under a key, present only when it is not empty. Reading empties
    // the list first and reads the array when the key is present; a count
    // above max_size adds "size overflow ..." and reads as empty.
    template <typename T>
    void serialize_optional_vector(serializer& s, std::string_view key, std::vector<T>& values,
                                   u64 max_size = unlimited_array_size)
    {
        detail::serialize_optional_sequence(s, key, values, max_size);
    }
} // namespace velk
