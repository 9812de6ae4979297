#include "game/simulations/units/strikecraft/strikecraft_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer& s, strikecraft_definition& definition)
    {
        serialize(s, "kind", definition.kind);
        serialize(s, "build_time", definition.build_time);
        serialize_size(s, "squadron_size", definition.squadron_size);
        serialize_object(s, "launch_destination_formation_offset", definition.launch_destination_formation_offset);
    }

    u32 make_checksum(const strikecraft_definition& definition)
    {
        return make_text_checksum(definition.kind.get_name().get_text()) + fletcher32_of(definition.build_time) +
               fletcher32_of(definition.squadron_size) +
               fletcher32_of(definition.launch_destination_formation_offset.rank) +
               fletcher32_of(definition.launch_destination_formation_offset.group);
    }

    json_schema_property make_json_schema_strikecraft_definition()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "kind", json_schema_property::from_type(json_schema_type::string), "", true);
        object.add_property_with_description_and_required(
            "build_time", json_schema_property::from_type(json_schema_type::number), "", true);
        object.add_property_with_description_and_required(
            "squadron_size", json_schema_property::from_type(json_schema_type::integer), "", true);
        object.add_property_with_description_and_required(
            "launch_destination_formation_offset", make_json_schema_unit_formation_offset_definition(), "", true);
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
