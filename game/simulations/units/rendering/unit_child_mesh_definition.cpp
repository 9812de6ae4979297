#include "game/simulations/units/rendering/unit_child_mesh_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/unit_items/unit_item_definition.h"

namespace velk
{
    void serialize(serializer& s, unit_child_mesh_definition& child_mesh)
    {
        serialize(s, "mesh_alias_name", child_mesh.mesh_alias_name);
        serialize(s, "mesh_point", child_mesh.mesh_point);
        serialize(s, "is_weapon_effects_destination", child_mesh.is_weapon_effects_destination);
        serialize_resource_ptr_with_default(s, "required_unit_item", child_mesh.required_unit_item, "");
        serialize_with_default(s, "required_unit_item_level", child_mesh.required_unit_item_level,
                               named_integral<u8>{});
        serialize_resource_ptr_with_default(s, "hidden_by_unit_item", child_mesh.hidden_by_unit_item, "");
    }

    json_schema_property make_json_schema_unit_child_mesh_definition()
    {
        const auto item_ref = [] {
            return json_schema_property::from_ref(make_json_schema_def_ref("unit_item_definition_ptr"));
        };
        json_schema_object object;
        object.add_property_with_description_and_required(
            "mesh_alias_name", json_schema_property::from_type(json_schema_type::string), "", true);
        object.add_property_with_description_and_required(
            "mesh_point", json_schema_property::from_type(json_schema_type::string), "", true);
        object.add_property_with_description_and_required(
            "is_weapon_effects_destination", json_schema_property::from_type(json_schema_type::boolean), "", true);
        object.add_property("required_unit_item", item_ref());
        object.add_property("required_unit_item_level", json_schema_property::from_type(json_schema_type::integer));
        object.add_property("hidden_by_unit_item", item_ref());
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
