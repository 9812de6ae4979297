#include "game/uniforms/uniforms_name_entry.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    bool operator==(const uniforms_name_entry& a, const uniforms_name_entry& b)
    {
        if (a.name != b.name || a.localized_name.has_value() != b.localized_name.has_value())
        {
            return false;
        }
        return !a.localized_name.has_value() || a.localized_name->get_id() == b.localized_name->get_id();
    }

    void uniforms_name_entry::refresh_localized_name() const
    {
        if (localized_name.has_value() && localized_name->has_id() &&
            resource_ptr<localized_text>::s_factory != nullptr)
        {
            localized_name->refresh();
        }
    }

    void serialize(serializer& s, uniforms_name_entry& entry)
    {
        velk::serialize(s, "name", entry.name);
        serialize_optional(s, "localized_name", entry.localized_name);
    }

    u32 make_checksum(const uniforms_name_entry& entry)
    {
        const u32 localized_name_checksum =
            entry.localized_name.has_value() ? make_text_checksum(entry.localized_name->get_id().get_text()) : 0;
        return make_text_checksum(entry.name) + localized_name_checksum;
    }
} // namespace velk
