#pragma once

// The patch merge rule shared by the patchable uniforms groups. Included by
// the groups' sources only: it brings in the serializer's templates.

#include "engine/collections/inplace_vector.h"
#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/uniforms/uniforms.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velk::uniform_patch
{
    // Alerts "No available space to merge uniform values : {value name} {source files}".
    void report_no_space_to_merge(const uniforms& group, std::string_view value_name);

    // How many entries a list of a group can hold: its fixed capacity, or no
    // limit for a growable list.
    template <typename List> struct list_capacity
    {
        static constexpr u64 value = unlimited_array_size;
    };

    template <typename T, std::size_t Capacity> struct list_capacity<inplace_vector<T, Capacity>>
    {
        static constexpr u64 value = Capacity;
    };

    // Merges the entries read from one file into the group's list: with
    // overwrite the list becomes the entries; otherwise each entry is
    // appended in order, and one that finds the list full is reported and
    // dropped while the next ones are still tried.
    template <typename List, typename Entry>
    void merge_list(const uniforms& group, std::string_view key, List& values, std::vector<Entry>& entries,
                    bool overwrite)
    {
        if (overwrite)
        {
            values.clear();
        }
        for (Entry& entry : entries)
        {
            if (values.size() < list_capacity<List>::value)
            {
                values.push_back(std::move(entry));
            }
            else
            {
                report_no_space_to_merge(group, key);
            }
        }
    }

    // Reads one file's "overwrite_<key>" (default false) and the list under
    // the key (absent: empty; more entries than the list can hold is a read
    // error and reads as empty), then merges them by the rule above.
    // Patches are only ever read.
    template <typename List>
    void serialize_list_patch(serializer& s, const uniforms& group, std::string_view key, List& values)
    {
        if (!VELK_CHECK(s.is_reading()))
        {
            return;
        }
        bool overwrite = false;
        serialize_bool_with_default(s, "overwrite_" + std::string(key), overwrite, false);

        std::vector<typename List::value_type> entries;
        bool is_present = false;
        s.get_reader().read_presence(key, is_present);
        if (is_present)
        {
            serialize_vector(s, key, entries, {}, list_capacity<List>::value);
        }
        merge_list(group, key, values, entries, overwrite);
    }

    // A value that a patch replaces when it has the key and keeps otherwise.
    // Patches are only ever read.
    template <typename T> void serialize_value_patch(serializer& s, std::string_view key, T& value)
    {
        if (!VELK_CHECK(s.is_reading()))
        {
            return;
        }
        bool is_present = false;
        s.get_reader().read_presence(key, is_present);
        if (is_present)
        {
            serialize(s, key, value);
        }
    }

    // A reference that a patch replaces when it has the key (forgetting what
    // it resolved to) and keeps otherwise.
    template <typename T> void serialize_reference_patch(serializer& s, std::string_view key, resource_ptr<T>& ptr)
    {
        if (!VELK_CHECK(s.is_reading()))
        {
            return;
        }
        bool is_present = false;
        s.get_reader().read_presence(key, is_present);
        if (is_present)
        {
            resource_id id;
            serialize_resource_id(s, key, id);
            ptr.set_id(std::move(id));
        }
    }
} // namespace velk::uniform_patch
