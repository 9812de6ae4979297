#pragma once

#include "game/uniforms/validation_error_sink.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

namespace velk
{
    // Reports "duplicate {key} found : [{names}]" once when any name occurs
    // more than once among the entries: each such name once, in the order of
    // its first occurrence, joined by ", ".
    template <typename Entries>
    void validate_unique_names(validation_error_sink& sink, std::string_view key, const Entries& entries)
    {
        std::vector<std::string_view> duplicates;
        for (auto first = entries.begin(); first != entries.end(); ++first)
        {
            const std::string_view name = first->name;
            bool is_seen_before = false;
            for (auto earlier = entries.begin(); earlier != first; ++earlier)
            {
                is_seen_before = is_seen_before || std::string_view(earlier->name) == name;
            }
            if (is_seen_before)
            {
                continue;
            }
            for (auto later = first + 1; later != entries.end(); ++later)
            {
                if (std::string_view(later->name) == name)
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
