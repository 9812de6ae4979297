#include "game/simulations/players/unity/player_unity_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/strings/join_strings.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/uniforms/validation_error_sink.h"

#include <fmt/format.h>

#include <string>

namespace velk
{
    std::optional<u64> player_unity_definition::find_ability_slot(const ability_definition& definition) const
    {
        for (u64 slot = 0; slot < abilities.size(); ++slot)
        {
            if (abilities[slot].get_id() == definition.get_id())
            {
                return slot;
            }
        }
        return std::nullopt;
    }

    void serialize(serializer& s, player_unity_definition& definition)
    {
        serialize_float_with_default(s, "base_max_mana", definition.base_max_mana, 0.f);
        serialize_float_with_default(s, "base_mana_restore_rate", definition.base_mana_restore_rate, 0.f);
        serialize_optional_vector(s, "abilities", definition.abilities, player_unity_definition::max_ability_count);
    }

    void validate_player_unity_definition(const player_unity_definition& definition, validation_error_sink& errors)
    {
        check_non_negative(errors, "base_max_mana", definition.base_max_mana);
        check_non_negative(errors, "base_mana_restore_rate", definition.base_mana_restore_rate);
        std::vector<std::string> repeated;
        for (u64 i = 0; i < definition.abilities.size(); ++i)
        {
            const resource_ptr<ability_definition>& listed = definition.abilities[i];
            for (u64 j = 0; j < i; ++j)
            {
                if (definition.abilities[j].get_id() == listed.get_id())
                {
                    repeated.emplace_back(listed.get_id().get_text());
                    break;
                }
            }
            if (!has_definition_id<ability_definition>(listed.get_id()))
            {
                continue;
            }
            const ability_definition& ability = *listed.get();
            if (ability.level_source != ability_level_source::unity_ability_level)
            {
                errors.add_error(fmt::format("unity ability {} must have level_source 'unity_ability_level' ({})",
                                             ability.get_id().get_text(), to_string(ability.level_source)));
            }
        }
        if (!repeated.empty())
        {
            errors.add_error(fmt::format("duplicate unity abilities found : [{}]", join_strings(", ", repeated)));
        }
    }

    json_schema_property make_json_schema_player_unity_definition()
    {
        json_schema_number_range not_negative;
        not_negative.set_minimum(0.f, false);
        json_schema_object object;
        object.add_property_with_description_and_required(
            "base_max_mana", json_schema_property::from_number_range(not_negative), "", true);
        object.add_property_with_description_and_required(
            "base_mana_restore_rate", json_schema_property::from_number_range(not_negative), "", true);
        object.add_property_with_description_and_required(
            "abilities",
            json_schema_property::from_items(json_schema_items::from_property(
                json_schema_property::from_ref(fmt::format("#/$defs/{}", "ability_definition_ptr")))),
            "", true);
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
