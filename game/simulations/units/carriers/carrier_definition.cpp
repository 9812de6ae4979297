#include "game/simulations/units/carriers/carrier_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_shapes.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/formations/formation_definition.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    namespace carrier_definition_detail
    {
        void serialize_hangar_points(serializer& s, std::string_view key, std::vector<transform>& points)
        {
            if (s.is_reading())
            {
                reader& r = s.get_reader();
                u64 size = 0;
                r.begin_array(key, size, {}, false);
                points.clear();
                for (u64 i = 0; i < size; ++i)
                {
                    transform& point = points.emplace_back();
                    serialize_transform_element(s, point);
                    if (!r.can_resume_after_error() && r.get_error_count() != 0)
                    {
                        break;
                    }
                }
                r.end_array();
                return;
            }
            writer& w = s.get_writer();
            w.begin_array(key, points.size(), {}, false, false);
            for (transform& point : points)
            {
                serialize_transform_element(s, point);
            }
            w.end_array();
        }
    } // namespace carrier_definition_detail

    void serialize(serializer& s, carrier_definition& definition)
    {
        serialize_size(s, "base_max_squadron_capacity", definition.base_max_squadron_capacity);
        serialize_vector(s, "strikecraft_kinds", definition.strikecraft_kinds);
        serialize_resource_ptr(s, "launch_destination_formation", definition.launch_destination_formation);
        serialize_object(s, "launch_destination_formation_offset", definition.launch_destination_formation_offset);
        detail::serialize_optional_using(s, "hangar_points", definition.hangar_points,
                                         &carrier_definition_detail::serialize_hangar_points);
    }

    u32 make_checksum(const carrier_definition& definition)
    {
        u32 checksum = static_cast<u32>(definition.base_max_squadron_capacity) +
                       make_list_checksum(definition.strikecraft_kinds,
                                          [](const strikecraft_kind& kind) {
                                              return make_text_checksum(kind.get_name().get_text());
                                          }) +
                       make_text_checksum(definition.launch_destination_formation.get_id().get_text()) +
                       fletcher32_of(definition.launch_destination_formation_offset.rank) +
                       fletcher32_of(definition.launch_destination_formation_offset.group);
        if (definition.hangar_points.has_value())
        {
            checksum += make_list_checksum(*definition.hangar_points, [](const transform& point) {
                return fletcher32_of(point.rotation) + fletcher32_of(point.position);
            });
        }
        return checksum;
    }

    json_schema_property make_json_schema_carrier_definition()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "base_max_squadron_capacity", json_schema_property::from_type(json_schema_type::integer), "", true);
        object.add_property_with_description_and_required(
            "strikecraft_kinds",
            json_schema_property::from_items(
                json_schema_items::from_property(json_schema_property::from_type(json_schema_type::string))),
            "", true);
        object.add_property_with_description_and_required(
            "launch_destination_formation", json_schema_property::from_type(json_schema_type::string), "", true);
        object.add_property_with_description_and_required(
            "launch_destination_formation_offset",
            json_schema_property::from_ref(make_json_schema_def_ref("unit_formation_offset_definition")), "", true);
        object.add_property_with_description_and_required(
            "hangar_points",
            json_schema_property::from_items(
                json_schema_items::from_property(json_schema_property::from_ref(make_json_schema_def_ref("basis")))),
            "", true);
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
