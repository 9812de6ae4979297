#include "game/simulations/units/structures/structure_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "game/simulations/abilities/ability_definition.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/skins/unit_skin_requirement_checks.h"
#include "game/simulations/units/spatial/unit_spatial_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/user_interface/unit_user_interface_definition.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    namespace structure_definition_detail
    {
        void serialize_slots(serializer& s, structure_definition& definition)
        {
            std::vector<structure_slots_required>& table = definition.slots_required_table;
            if (s.is_reading())
            {
                bool has_single_value = false;
                s.get_reader().read_presence("slots_required", has_single_value);
                if (has_single_value)
                {
                    table.assign(1, structure_slots_required{});
                    serialize(s, "slots_required", table.front().slots_required);
                }
                else
                {
                    serialize_vector(s, "slots_required_table", table);
                }
                return;
            }
            const bool has_single_value = table.size() == 1;
            s.get_writer().write_presence("slots_required", has_single_value);
            if (has_single_value)
            {
                serialize(s, "slots_required", table.front().slots_required);
            }
            else
            {
                serialize_vector(s, "slots_required_table", table);
            }
        }
    } // namespace structure_definition_detail

    void serialize(serializer& s, structure_slots_required& entry)
    {
        serialize(s, "prerequisites", entry.prerequisites);
        serialize(s, "slots_required", entry.slots_required);
    }

    void structure_definition::update_role_flags()
    {
        has_role.fill(false);
        for (const structure_role role : roles)
        {
            const auto index = static_cast<std::size_t>(role);
            if (index < has_role.size())
            {
                has_role[index] = true;
            }
        }
    }

    i32 structure_definition::get_slots_required(const player* player) const
    {
        if (player == nullptr)
        {
            return 0;
        }
        for (auto entry = slots_required_table.rbegin(); entry != slots_required_table.rend(); ++entry)
        {
            if (player->research.get_research_prerequisites_status(entry->prerequisites).is_ok())
            {
                return entry->slots_required;
            }
        }
        return 0;
    }

    void serialize(serializer& s, structure_definition& definition)
    {
        serialize_optional(s, "slot_type", definition.slot_type);
        serialize_optional(s, "virtual_slot_type", definition.virtual_slot_type);
        if (definition.slot_type.has_value())
        {
            structure_definition_detail::serialize_slots(s, definition);
            serialize_inplace_vector(s, "roles", definition.roles);
            if (s.is_reading())
            {
                definition.update_role_flags();
            }
            serialize_optional(s, "asteroid_asset_type", definition.asteroid_asset_type);
            serialize_optional_vector(s, "planet_modifiers", definition.planet_modifiers);
        }
        detail::serialize_with_default_using(
            s, "build_group_id", definition.build_group_id, hashed_string{},
            [](serializer& s, std::string_view key, hashed_string& id) { serialize(s, key, id); });
        serialize_optional_vector(s, "abilities_for_range_in_build_rendering",
                                  definition.abilities_for_range_in_build_rendering);
        serialize_bool_with_default(s, "requires_any_research_points_to_build",
                                    definition.requires_any_research_points_to_build, false);
    }

    u32 make_checksum(const structure_definition& definition)
    {
        const auto optional_value = [](const auto& value) {
            return value.has_value() ? static_cast<u32>(*value) + 1 : 0u;
        };
        return optional_value(definition.slot_type) + optional_value(definition.virtual_slot_type) +
               make_list_checksum(definition.slots_required_table,
                                  [](const structure_slots_required& entry) {
                                      return make_checksum(entry.prerequisites) +
                                             static_cast<u32>(entry.slots_required);
                                  }) +
               make_list_checksum(definition.roles, [](structure_role role) { return static_cast<u32>(role); }) +
               optional_value(definition.asteroid_asset_type) +
               make_list_checksum(
                   definition.planet_modifiers,
                   [](const structure_planet_modifier_definition& modifier) { return make_checksum(modifier); }) +
               (definition.requires_any_research_points_to_build ? 1u : 0u);
    }

    json_schema_property make_json_schema_structure_definition()
    {
        json_schema_object object;
        object.add_property("slot_type", json_schema_property::from_enum_values(get_enum_names<structure_slot_type>()));
        object.add_property_with_description(
            "virtual_slot_type", json_schema_property::from_enum_values(get_enum_names<structure_slot_type>()),
            "Used to get non-structures into the structure build menu of colonized planets (for starbases)");
        object.add_property("slots_required", json_schema_property::from_type(json_schema_type::integer));
        object.add_property("roles", json_schema_property::from_items(json_schema_items::from_property(
                                         json_schema_property::from_enum_values(get_enum_names<structure_role>()))));
        object.add_property("asteroid_asset_type",
                            json_schema_property::from_enum_values(get_enum_names<asset_type>()));
        object.add_property(
            "planet_modifiers",
            json_schema_property::from_items(json_schema_items::from_property(
                json_schema_property::from_ref(make_json_schema_def_ref("structure_planet_modifier_definition")))));
        object.add_property_with_description_and_required(
            "build_group_id", json_schema_property::from_type(json_schema_type::string), "", true);
        object.add_property("abilities_for_range_in_build_rendering",
                            json_schema_property::from_items(json_schema_items::from_property(
                                json_schema_property::from_ref(make_json_schema_def_ref("ability_definition_ptr")))));
        object.add_property("requires_any_research_points_to_build",
                            json_schema_property::from_type(json_schema_type::boolean));
        return json_schema_property::from_object(std::move(object));
    }

    void validate_structure_definition(const structure_definition& structure, validation_error_sink& errors,
                                       const unit_definition& definition)
    {
        if (!definition.spatial.can_displace_target_on_collision)
        {
            errors.add_error("structures must have can_displace_target_on_collision=true.");
        }
        if (definition.hyperspace != nullptr && structure.slot_type.has_value())
        {
            errors.add_error("hyperspace not allowed for structures.");
        }
        validate_skin_gui_requirement(errors, definition, skin_gui_requirement::hud_button_icon, "structure");
        validate_skin_gui_requirement(errors, definition, skin_gui_requirement::name, "structure");
        if (structure.slot_type.has_value())
        {
            const std::vector<structure_slots_required>& table = structure.slots_required_table;
            check_greater_than_zero(errors, "slots_required_table.size", static_cast<i64>(table.size()));
            for (const structure_slots_required& entry : table)
            {
                entry.prerequisites.validate(errors);
                check_non_negative(errors, "slots_required", static_cast<i64>(entry.slots_required));
            }
            if (!table.empty() && !table.front().prerequisites.empty())
            {
                errors.add_error("first structure_slots_required must have no prerequisites");
            }
            for (std::size_t i = 1; i < table.size(); ++i)
            {
                if (!(table[i].slots_required < table[i - 1].slots_required))
                {
                    errors.add_error("structure_slots_required must always decrease");
                }
            }
        }
        if (!structure.asteroid_asset_type.has_value() && definition.physics == nullptr)
        {
            errors.add_error("structure requires physics (to move on planet plate)");
        }
        if (structure.has(structure_role::unit_factory) && definition.unit_factory == nullptr)
        {
            errors.add_error("structure with role:unit_factory not actually a unit_factory.");
        }
        if (structure.has(structure_role::exotic_factory) && definition.exotic_factory == nullptr)
        {
            errors.add_error("structure with role:exotic_factory not actually a exotic_factory.");
        }
        if (structure.has(structure_role::extractor) && !structure.asteroid_asset_type.has_value())
        {
            errors.add_error("structure with role:extractor expected to have asteroid_asset_type.");
        }
        if (structure.asteroid_asset_type.has_value() && definition.physics != nullptr)
        {
            errors.add_error("structures attached to asteroids should not have physics");
        }
        const bool is_factory_or_carrier =
            definition.unit_factory != nullptr || definition.exotic_factory != nullptr || definition.carrier != nullptr;
        if (structure.slot_type.has_value() && is_factory_or_carrier &&
            (definition.user_interface == nullptr || !definition.user_interface->can_be_controlled_by_selected_planet))
        {
            errors.add_error("structures that are factory or carriers are expected to have "
                             "user_interface.can_be_controlled_by_selected_planet=true");
        }
        for (const structure_planet_modifier_definition& modifier : structure.planet_modifiers)
        {
            modifier.prerequisites.validate(errors);
        }
        for (const resource_ptr<ability_definition>& ability : structure.abilities_for_range_in_build_rendering)
        {
            if (!definition.names_ability(ability.get_id()))
            {
                errors.add_error(
                    fmt::format("{} in abilities_for_range_in_build_rendering must also exist in either the unit's "
                                "abilities",
                                ability.get_id().get_text()));
            }
        }
    }
} // namespace velk
