#pragma once

#include "game/uniforms/validation_error_sink.h"

#include "engine/strings/hashed_string.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    // The text of an entry's name, plain or hashed.
    inline std::string_view get_name_text(const std::string& name)
    {
        return name;
    }
    inline std::string_view get_name_text(const hashed_string& name)
    {
        return name.get_text();
    }

    // Reports "duplicate {key} found : [{names}]" once when any name occurs
    // more than once among the entries: each such name once, in the order of
    // its first occurrence, joined by ", ".
    template <typename Entries>
    void validate_unique_names(validation_error_sink& sink, std::string_view key, const Entries& entries)
    {
        std::vector<std::string_view> duplicates;
        for (auto first = entries.begin(); first != entries.end(); ++first)
        {
            const std::string_view name = get_name_text(first->name);
            bool is_seen_before = false;
            for (auto earlier = entries.begin(); earlier != first; ++earlier)
            {
                is_seen_before = is_seen_before || get_name_text(earlier->name) == name;
            }
            if (is_seen_before)
            {
                continue;
            }
            for (auto later = first + 1; later != entries.end(); ++later)
            {
                if (get_name_text(later->name) == name)
                {
                    duplicates.push_back(name);
                    break;
                }
            }
        }
        if (!duplicates.empty())
        {
            sink.add_error(fmt::format("duplicate {} found : [{}]", key, fmt::join(duplicates, ", ")));
        }
    }
} // namespace velk
