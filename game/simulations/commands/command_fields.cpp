#include "game/simulations/commands/command_fields.h"

#include "engine/resources/resource_id.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/core/destination.h"

namespace velk
{
    void serialize_unit_ids(serializer& s, std::string_view key, std::vector<entity_id>& ids)
    {
        if (s.is_reading())
        {
            serialize_vector(s, key, ids);
            return;
        }
        writer& destination = s.get_writer();
        destination.begin_array(key, ids.size(), size_compression{}, false, false);
        for (entity_id& id : ids)
        {
            serialize_raw_id_element(s, id);
        }
        destination.end_array();
    }

    void serialize_command_offset(serializer& s, std::string_view key, std::optional<galaxy_offset>& offset)
    {
        serialize_optional(s, key, offset);
    }

    u32 checksum_unit_ids(const std::vector<entity_id>& ids)
    {
        return make_list_checksum(ids, [](entity_id id) { return id.raw_value(); });
    }

    u32 checksum_command_offset(const std::optional<galaxy_offset>& offset)
    {
        if (!offset.has_value())
        {
            return 0;
        }
        return static_cast<u32>(offset->space) + fletcher32_of(offset->offset);
    }

    u32 checksum_destination_snapshot(const destination_snapshot& destination)
    {
        return destination.unit_id.raw_value() + checksum_command_offset(destination.offset);
    }

    u32 checksum_text(std::string_view text)
    {
        return make_list_checksum(text, [](char c) {
            // char may be signed or not; the checksum takes the byte as signed.
            return static_cast<u32>(static_cast<i32>(static_cast<i8>(static_cast<u8>(c))));
        });
    }

    u32 checksum_definition_id(const resource_id& id)
    {
        return checksum_text(id.get_text());
    }
} // namespace velk
