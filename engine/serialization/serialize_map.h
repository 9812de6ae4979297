#pragma once

#include "engine/serialization/serialize_array.h"
#include "engine/serialization/serializer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velk
{
    // The text of a map key in messages. A type with its own text form adds
    // an overload beside it.
    template <typename K> std::string map_key_text(const K& key)
    {
        return fmt::format("{}", key);
    }

    template <typename A, typename B> std::string map_key_text(const std::pair<A, B>& key)
    {
        return fmt::format("{}, {}", key.first, key.second);
    }

    // A map as an array of [key, value] element arrays, in ascending key
    // order whatever the map's own order, so equal maps give equal data.
    // Reading clears the map; a key read twice adds "duplicate key in map ..."
    // and that entry's value is skipped. Maps have no maximum count.
    template <typename Map> void serialize_map(serializer& s, std::string_view key, Map& map, bool entry_single_line)
    {
        using key_type = typename Map::key_type;
        using mapped_type = typename Map::mapped_type;

        if (s.is_reading())
        {
            reader& r = s.get_reader();
            map.clear();
            u64 size = 0;
            r.begin_array(key, size, size_compression{}, false);
            const bool can_resume = r.can_resume_after_error();
            const u64 error_count = r.get_error_count();
            for (u64 i = 0; i < size; ++i)
            {
                begin_fixed_size_array_element(s, 2, entry_single_line);
                key_type entry_key{};
                serialize_element(s, entry_key);
                if (map.find(entry_key) != map.end())
                {
                    r.add_error(
                        fmt::format("duplicate key in map. map={} duplicate_key={}", key, map_key_text(entry_key)));
                }
                else
                {
                    auto inserted = map.emplace(std::move(entry_key), mapped_type{});
                    serialize_element(s, inserted.first->second);
                }
                r.end_array_element();
                if (!can_resume && r.get_error_count() != error_count)
                {
                    break;
                }
            }
            r.end_array();
        }
        else
        {
            std::vector<std::pair<const key_type*, mapped_type*>> entries;
            entries.reserve(map.size());
            for (auto& entry : map)
            {
                entries.emplace_back(&entry.first, &entry.second);
            }
            std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });

            writer& w = s.get_writer();
            w.begin_array(key, entries.size(), size_compression{}, false, false);
            for (const auto& entry : entries)
            {
                begin_fixed_size_array_element(s, 2, entry_single_line);
                key_type entry_key = *entry.first;
                serialize_element(s, entry_key);
                serialize_element(s, *entry.second);
                w.end_array_element();
            }
            w.end_array();
        }
    }
} // namespace velk
