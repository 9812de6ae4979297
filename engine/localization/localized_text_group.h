#pragma once

#include "engine/localization/localized_text.h"
#include "engine/resources/resource_ptr.h"

#include <string>
#include <vector>

namespace velk
{
    class serializer;

    // A named list of localized texts that something picks from (unit names,
    // for example).
    struct localized_text_group
    {
        std::string group_name;
        std::vector<resource_ptr<localized_text>> texts;
    };

    // "group_name" and "localized_text" (the texts' ids).
    void serialize(serializer& s, localized_text_group& group);

    // A list of groups under a key, left out when empty. The names must be
    // unique: a repeated name is a reader error ("duplicate key in map.
    // map={} duplicate_key={}").
    void serialize_localized_text_groups(serializer& s, std::string_view key,
                                         std::vector<localized_text_group>& groups);

    // The group of that name, none without one.
    const localized_text_group* find_localized_text_group(const std::vector<localized_text_group>& groups,
                                                          std::string_view group_name);
} // namespace velk
