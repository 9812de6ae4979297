#include "game/simulations/exotics/exotic_type.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer& s, exotic_type_count& entry)
    {
        serialize(s, "exotic_type", entry.exotic_type.id);
        if (s.is_reading())
        {
            entry.exotic_type.uniforms_index = {};
        }
        serialize_size(s, "count", entry.count);
    }

    u32 make_checksum(const exotic_type_count& entry)
    {
        return make_text_checksum(entry.exotic_type.id.get_text()) + fletcher32_of(entry.count);
    }

    json_schema_property make_json_schema_exotic_type_count()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "exotic_type", json_schema_property::from_type(json_schema_type::string), "", true);
        object.add_property_with_description_and_required(
            "count", json_schema_property::from_type(json_schema_type::number), "", true);
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
