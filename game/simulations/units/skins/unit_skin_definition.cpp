#include "game/simulations/units/skins/unit_skin_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, unit_name_group& name)
    {
        serialize(s, "group", name.group);
    }

    void serialize(serializer& s, unit_main_view_icon_definition& icon)
    {
        serialize(s, "group", icon.group);
        serialize_resource_ptr_with_default(s, "icon", icon.icon, "");
    }

    void serialize(serializer& s, unit_skin_stage& stage)
    {
        serialize(s, "is_main_view_icon_visible_camera_distance", stage.is_main_view_icon_visible_camera_distance);
        serialize_optional(s, "unit_radius_when_mesh_visible", stage.unit_radius_when_mesh_visible);
        serialize_optional(s, "min_camera_distance", stage.min_camera_distance);
        serialize_unique_ptr(s, "gui", stage.gui);
        serialize_unique_ptr(s, "main_view_icon", stage.main_view_icon);
        serialize_unique_ptr(s, "sounds", stage.sounds);
        serialize_resource_id_with_default(s, "death_sequence_group", stage.death_sequence_group, "");
    }

    unit_skin_definition::unit_skin_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    unit_skin_definition::~unit_skin_definition() = default;

    void unit_skin_definition::serialize(serializer& s)
    {
        serialize_optional(s, "name", name);
        serialize_vector(s, "skin_stages", skin_stages);
    }

    void unit_skin_definition::make_checksum(u32&) const {}

    void serialize(serializer& s, unit_skin_definition_group& group)
    {
        serialize_vector(s, "skins", group.skins);
    }

    json_schema_property make_json_schema_unit_skin_definition_group()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "skins",
            json_schema_property::from_items(
                json_schema_items::from_property(json_schema_property::from_type(json_schema_type::string))),
            "", true);
        return json_schema_property::from_items(
            json_schema_items::from_property(json_schema_property::from_object(std::move(object))));
    }
} // namespace velk
