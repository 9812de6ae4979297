#include "game/simulations/abilities/unit_abilities_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "game/simulations/abilities/ability_definition.h"
#include "game/simulations/players/player_definition.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer& s, unit_abilities_definition& group)
    {
        serialize_vector(s, "abilities", group.abilities);
        serialize_resource_ptr_with_default(s, "required_player", group.required_player, "");
        serialize_optional(s, "required_special_operation_unit_kind", group.required_special_operation_unit_kind);
    }

    u32 make_checksum(const unit_abilities_definition& group)
    {
        u32 checksum = make_list_checksum(group.abilities, [](const resource_ptr<ability_definition>& ability) {
            return make_text_checksum(ability.get_id().get_text());
        });
        checksum += make_text_checksum(group.required_player.get_id().get_text());
        if (group.required_special_operation_unit_kind.has_value())
        {
            checksum += make_text_checksum(group.required_special_operation_unit_kind->get_name().get_text());
        }
        return checksum;
    }

    json_schema_property make_json_schema_unit_abilities_definition()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "abilities",
            json_schema_property::from_items(json_schema_items::from_property(
                json_schema_property::from_ref(make_json_schema_def_ref("ability_definition_ptr")))),
            "", true);
        object.add_property("required_player",
                            json_schema_property::from_ref(make_json_schema_def_ref("player_definition_ptr")));
        object.add_property("required_special_operation_unit_kind",
                            json_schema_property::from_type(json_schema_type::string));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
