#include "game/online_services/mods/mod_reference.h"

#include "engine/serialization/serialize.h"

#include <fmt/format.h>

namespace velk
{
    std::string mod_reference::to_display_string() const
    {
        if (type == mod_type::service_provider)
        {
            return fmt::format("{}:{} (id:{})", display_name, display_version, id);
        }
        return fmt::format("{}:{} (/:{})", display_name, display_version, folder_name);
    }

    void serialize(serializer& s, mod_reference& reference)
    {
        serialize_enum_by_value(s, "type", reference.type);
        if (reference.type == mod_type::service_provider)
        {
            // Written as it is even without an id: references read from
            // saved games and peers are handed on unchanged.
            serialize_raw_id(s, "id", reference.id);
        }
        else
        {
            serialize(s, "folder_name", reference.folder_name);
        }
        serialize_string_with_default(s, "display_name", reference.display_name, "");
        serialize_string_with_default(s, "display_version", reference.display_version, "");
    }

    void serialize_mod_references(serializer& s, std::string_view key, std::vector<mod_reference>& references,
                                  u64 max_size)
    {
        serialize_vector(s, key, references, {}, max_size);
    }

    std::string format_mod_references(const std::vector<mod_reference>& references)
    {
        std::string text = "[";
        for (std::size_t i = 0; i < references.size(); ++i)
        {
            text += i == 0 ? "" : ", ";
            text += references[i].to_display_string();
        }
        return text + "]";
    }
} // namespace velk
