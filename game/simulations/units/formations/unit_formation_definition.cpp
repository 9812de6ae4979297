#include "game/simulations/units/formations/unit_formation_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, unit_formation_offset_definition& offset)
    {
        serialize_size(s, "rank", offset.rank);
        serialize_size(s, "group", offset.group);
    }

    u32 make_checksum(const unit_formation_offset_definition& offset)
    {
        return fletcher32_of(offset.rank) + fletcher32_of(offset.group);
    }

    json_schema_property make_json_schema_unit_formation_offset_definition()
    {
        json_schema_object object;
        object.add_property("rank", json_schema_property::from_type(json_schema_type::integer));
        object.add_property("group", json_schema_property::from_type(json_schema_type::integer));
        return json_schema_property::from_object(std::move(object));
    }

    void serialize(serializer& s, unit_formation_definition& formation)
    {
        serialize(s, "leader_priority", formation.leader_priority);
        begin_object(s, "offsets_per_formation_type");
        serialize_object(s, "ships_and_structures", formation.offsets_per_formation_type[0]);
        serialize_object(s, "strikecraft_only", formation.offsets_per_formation_type[1]);
        end_object(s);
    }

    u32 make_checksum(const unit_formation_definition& formation)
    {
        return static_cast<u32>(formation.leader_priority) +
               make_list_checksum(formation.offsets_per_formation_type,
                                  [](const unit_formation_offset_definition& offset) { return make_checksum(offset); });
    }

    json_schema_property make_json_schema_unit_formation_definition()
    {
        json_schema_object offsets;
        offsets.add_property("ships_and_structures", json_schema_property::from_ref(
                                                         make_json_schema_def_ref("unit_formation_offset_definition")));
        offsets.add_property("strikecraft_only", json_schema_property::from_ref(
                                                     make_json_schema_def_ref("unit_formation_offset_definition")));
        json_schema_object object;
        object.add_property("leader_priority", json_schema_property::from_type(json_schema_type::integer));
        object.add_property("offsets_per_formation_type", json_schema_property::from_object(std::move(offsets)));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
