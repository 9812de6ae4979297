#include "engine/localization/localized_text_group.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"

#include <fmt/format.h>

namespace velk
{
    void serialize(serializer& s, localized_text_group& group)
    {
        serialize(s, "group_name", group.group_name);
        serialize_optional_vector(s, "localized_text", group.texts);
    }

    void serialize_localized_text_groups(serializer& s, std::string_view key, std::vector<localized_text_group>& groups)
    {
        serialize_optional_vector(s, key, groups);
        if (!s.is_reading())
        {
            return;
        }
        for (std::size_t i = 1; i < groups.size(); ++i)
        {
            for (std::size_t j = 0; j < i; ++j)
            {
                if (groups[j].group_name == groups[i].group_name)
                {
                    s.get_reader().add_error(
                        fmt::format("duplicate key in map. map={} duplicate_key={}", key, groups[i].group_name));
                    break;
                }
            }
        }
    }

    const localized_text_group* find_localized_text_group(const std::vector<localized_text_group>& groups,
                                                          std::string_view group_name)
    {
        for (const localized_text_group& group : groups)
        {
            if (group.group_name == group_name)
            {
                return &group;
            }
        }
        return nullptr;
    }
} // namespace velk
