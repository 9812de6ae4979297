#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "engine/utility/named_integral.h"

#include <string>

namespace velk
{
    class json_schema_property;
    class serializer;
    class unit_item_definition;

    // An extra mesh a unit shows at a mesh point of its main mesh while a
    // unit item is fitted (or until one is); the skin stage maps its alias
    // name to the mesh.
    struct unit_child_mesh_definition
    {
        hashed_string mesh_alias_name;
        std::string mesh_point;
        bool is_weapon_effects_destination = false;
        resource_ptr<unit_item_definition> required_unit_item;
        named_integral<u8> required_unit_item_level;
        resource_ptr<unit_item_definition> hidden_by_unit_item;
    };

    // "mesh_alias_name", "mesh_point", "is_weapon_effects_destination" (always
    // written), then "required_unit_item", "required_unit_item_level" and
    // "hidden_by_unit_item" when set.
    void serialize(serializer& s, unit_child_mesh_definition& child_mesh);
    json_schema_property make_json_schema_unit_child_mesh_definition();
} // namespace velk
