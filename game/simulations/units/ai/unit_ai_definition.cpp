#include "game/simulations/units/ai/unit_ai_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/weapons/weapon_definition.h"
#include "game/uniforms/text_checksum.h"

#include <algorithm>

namespace velk
{
    namespace unit_ai_definition_detail
    {
        u32 make_group_list_checksum(const std::vector<hashed_string>& groups)
        {
            return make_list_checksum(groups,
                                      [](const hashed_string& group) { return make_text_checksum(group.get_text()); });
        }

        bool has_duplicate_names(const std::vector<hashed_string>& names)
        {
            for (std::size_t i = 0; i < names.size(); ++i)
            {
                for (std::size_t j = i + 1; j < names.size(); ++j)
                {
                    if (names[i].get_text() == names[j].get_text())
                    {
                        return true;
                    }
                }
            }
            return false;
        }

        json_schema_property make_string_array()
        {
            return json_schema_property::from_items(
                json_schema_items::from_property(json_schema_property::from_type(json_schema_type::string)));
        }
    } // namespace unit_ai_definition_detail

    void serialize(serializer& s, unit_ai_pursuit_definition& pursuit)
    {
        serialize_float_with_default(s, "min_target_speed", pursuit.min_target_speed, 0.f);
        serialize_float_with_default(s, "min_distance_to_target", pursuit.min_distance_to_target, 0.f);
    }

    json_schema_property make_json_schema_unit_ai_pursuit_definition()
    {
        json_schema_object object;
        object.add_property("min_target_speed", json_schema_property::from_type(json_schema_type::number));
        object.add_property("min_distance_to_target", json_schema_property::from_type(json_schema_type::number));
        return json_schema_property::from_object(std::move(object));
    }

    void serialize(serializer& s, unit_ai_definition& ai)
    {
        serialize_optional_inplace_vector(s, "behaviors", ai.behaviors);
        serialize_optional_vector(s, "attack_target_type_groups", ai.attack_target_type_groups);
        serialize_optional_vector(s, "attack_target_type_groups_to_ignore", ai.attack_target_type_groups_to_ignore);
        serialize_resource_ptr_with_default(s, "attack_target_type_groups_matching_weapon",
                                            ai.attack_target_type_groups_matching_weapon, "");
        serialize_float_with_default(s, "auto_follow_target_priority", ai.auto_follow_target_priority, 0.f);
        serialize_with_default(s, "pursuit", ai.pursuit, unit_ai_pursuit_definition{});
    }

    u32 make_checksum(const unit_ai_definition& ai)
    {
        using unit_ai_definition_detail::make_group_list_checksum;
        return make_list_checksum(ai.behaviors, [](unit_ai_behavior behavior) { return static_cast<u32>(behavior); }) +
               make_group_list_checksum(ai.attack_target_type_groups) +
               make_group_list_checksum(ai.attack_target_type_groups_to_ignore) +
               make_text_checksum(ai.attack_target_type_groups_matching_weapon.get_id().get_text()) +
               fletcher32_of(ai.auto_follow_target_priority) + fletcher32_of(ai.pursuit.min_target_speed) +
               fletcher32_of(ai.pursuit.min_distance_to_target);
    }

    json_schema_property make_json_schema_unit_ai_definition()
    {
        using unit_ai_definition_detail::make_string_array;
        json_schema_object object;
        object.add_property("behaviors",
                            json_schema_property::from_items(json_schema_items::from_property(
                                json_schema_property::from_enum_values(get_enum_names<unit_ai_behavior>()))));
        object.add_property("attack_target_type_groups", make_string_array());
        object.add_property("attack_target_type_groups_to_ignore", make_string_array());
        object.add_property("attack_target_type_groups_matching_weapon",
                            json_schema_property::from_type(json_schema_type::string));
        object.add_property("auto_follow_target_priority", json_schema_property::from_type(json_schema_type::number));
        object.add_property("pursuit",
                            json_schema_property::from_ref(make_json_schema_def_ref("unit_ai_pursuit_definition")));
        return json_schema_property::from_object(std::move(object));
    }

    void validate_unit_ai_definition(const unit_ai_definition& ai, validation_error_sink& errors)
    {
        for (auto first = ai.behaviors.begin(); first != ai.behaviors.end(); ++first)
        {
            if (std::find(first + 1, ai.behaviors.end(), *first) != ai.behaviors.end())
            {
                errors.add_error("behaviors has duplicates");
                break;
            }
        }
        const bool has_conflict = std::any_of(
            ai.attack_target_type_groups.begin(), ai.attack_target_type_groups.end(), [&](const hashed_string& group) {
                return std::find(ai.attack_target_type_groups_to_ignore.begin(),
                                 ai.attack_target_type_groups_to_ignore.end(),
                                 group) != ai.attack_target_type_groups_to_ignore.end();
            });
        if (has_conflict)
        {
            errors.add_error("attack_target_type_groups conflict with attack_target_type_groups_to_ignore");
        }
        for (const std::vector<hashed_string>* groups :
             {&ai.attack_target_type_groups, &ai.attack_target_type_groups_to_ignore})
        {
            if (unit_ai_definition_detail::has_duplicate_names(*groups))
            {
                errors.add_error("attack_target_type_group_ids has duplicates");
            }
        }
        check_non_negative(errors, "min_target_speed", ai.pursuit.min_target_speed);
        check_non_negative(errors, "min_distance_to_target", ai.pursuit.min_distance_to_target);
    }

    void serialize(serializer& s, unit_ai_attack_target_definition& target)
    {
        serialize(s, "attack_priority", target.attack_priority);
        serialize(s, "is_always_a_threat", target.is_always_a_threat);
        serialize_optional(s, "attack_target_type", target.attack_target_type);
    }

    u32 make_checksum(const unit_ai_attack_target_definition& target)
    {
        return fletcher32_of(target.attack_priority) + (target.is_always_a_threat ? 1u : 0u) +
               (target.attack_target_type.has_value() ? static_cast<u32>(*target.attack_target_type) : 0u);
    }

    json_schema_property make_json_schema_unit_ai_attack_target_definition()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "attack_priority", json_schema_property::from_type(json_schema_type::number), "", true);
        object.add_property_with_description_and_required(
            "is_always_a_threat", json_schema_property::from_type(json_schema_type::boolean), "", true);
        object.add_property("attack_target_type",
                            json_schema_property::from_enum_values(get_enum_names<unit_attack_target_type>()));
        return json_schema_property::from_object(std::move(object));
    }

    bool operator==(const unit_player_ai_definition& a, const unit_player_ai_definition& b)
    {
        const bool same_dynamic_value = a.max_count_at_planet.has_value() == b.max_count_at_planet.has_value() &&
                                        (!a.max_count_at_planet.has_value() ||
                                         (a.max_count_at_planet->type == b.max_count_at_planet->type &&
                                          a.max_count_at_planet->value == b.max_count_at_planet->value &&
                                          a.max_count_at_planet->per_count == b.max_count_at_planet->per_count &&
                                          a.max_count_at_planet->max_value == b.max_count_at_planet->max_value));
        return a.max_empire_owned_count_percentage == b.max_empire_owned_count_percentage && same_dynamic_value &&
               a.max_count_to_fleet_supply_ratio == b.max_count_to_fleet_supply_ratio &&
               a.attack_ship_weight_scalar == b.attack_ship_weight_scalar;
    }

    void serialize(serializer& s, unit_player_ai_definition& player_ai)
    {
        serialize_optional_float(s, "max_empire_owned_count_percentage", player_ai.max_empire_owned_count_percentage);
        serialize_optional(s, "max_count_at_planet", player_ai.max_count_at_planet);
        serialize_optional_i32(s, "max_count_to_fleet_supply_ratio", player_ai.max_count_to_fleet_supply_ratio);
        serialize_optional_float(s, "attack_ship_weight_scalar", player_ai.attack_ship_weight_scalar);
    }

    u32 make_checksum(const unit_player_ai_definition& player_ai)
    {
        u32 checksum = 0;
        if (player_ai.max_empire_owned_count_percentage.has_value())
        {
            checksum += fletcher32_of(*player_ai.max_empire_owned_count_percentage) + 1;
        }
        if (player_ai.max_count_at_planet.has_value())
        {
            checksum += make_checksum(*player_ai.max_count_at_planet);
        }
        if (player_ai.max_count_to_fleet_supply_ratio.has_value())
        {
            checksum += static_cast<u32>(*player_ai.max_count_to_fleet_supply_ratio) + 1;
        }
        if (player_ai.attack_ship_weight_scalar.has_value())
        {
            checksum += fletcher32_of(*player_ai.attack_ship_weight_scalar) + 1;
        }
        return checksum;
    }

    json_schema_property make_json_schema_unit_player_ai_definition()
    {
        json_schema_object object;
        object.add_property("max_empire_owned_count_percentage",
                            json_schema_property::from_type(json_schema_type::number));
        object.add_property("max_count_at_planet", make_json_schema_player_ai_dynamic_value());
        object.add_property("max_count_to_fleet_supply_ratio",
                            json_schema_property::from_type(json_schema_type::integer));
        object.add_property("attack_ship_weight_scalar", json_schema_property::from_type(json_schema_type::number));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
