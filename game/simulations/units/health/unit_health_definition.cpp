#include "game/simulations/units/health/unit_health_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/units/levels/unit_levels_definition.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace velk
{
    namespace unit_health_definition_detail
    {
        using level_field = f32 unit_health_level_definition::*;

        // The level's eleven point floats in file order, with their keys.
        constexpr std::array<std::pair<const char*, level_field>, 11> point_fields = {{
            {"max_hull_points", &unit_health_level_definition::max_hull_points},
            {"hull_point_restore_rate", &unit_health_level_definition::hull_point_restore_rate},
            {"hull_point_restore_cooldown_duration_after_damage_taken",
             &unit_health_level_definition::hull_point_restore_cooldown_duration_after_damage_taken},
            {"hull_crippled_percentage", &unit_health_level_definition::hull_crippled_percentage},
            {"max_armor_points", &unit_health_level_definition::max_armor_points},
            {"armor_point_restore_rate", &unit_health_level_definition::armor_point_restore_rate},
            {"armor_point_restore_cooldown_duration_after_damage_taken",
             &unit_health_level_definition::armor_point_restore_cooldown_duration_after_damage_taken},
            {"armor_strength", &unit_health_level_definition::armor_strength},
            {"max_shield_points", &unit_health_level_definition::max_shield_points},
            {"shield_point_restore_rate", &unit_health_level_definition::shield_point_restore_rate},
            {"shield_point_restore_cooldown_duration_after_damage_taken",
             &unit_health_level_definition::shield_point_restore_cooldown_duration_after_damage_taken},
        }};
    } // namespace unit_health_definition_detail

    void serialize(serializer& s, shield_burst_restore_definition& burst)
    {
        serialize(s, "cooldown_duration", burst.cooldown_duration);
        serialize(s, "restore_percentage", burst.restore_percentage);
    }

    void serialize(serializer& s, unit_health_level_definition& level)
    {
        for (const auto& [key, field] : unit_health_definition_detail::point_fields)
        {
            serialize_float_with_default(s, key, level.*field, 0.f);
        }
        serialize_optional(s, "shield_burst_restore", level.shield_burst_restore);
        serialize_float_with_default(s, "experience_given_on_death", level.experience_given_on_death, 0.f);
    }

    u32 make_checksum(const unit_health_level_definition& level)
    {
        u32 checksum = 0;
        for (const auto& [key, field] : unit_health_definition_detail::point_fields)
        {
            checksum += fletcher32_of(level.*field);
        }
        if (level.shield_burst_restore.has_value())
        {
            checksum += fletcher32_of(level.shield_burst_restore->cooldown_duration) +
                        fletcher32_of(level.shield_burst_restore->restore_percentage);
        }
        return checksum + fletcher32_of(level.experience_given_on_death);
    }

    json_schema_property make_json_schema_unit_health_level_definition()
    {
        json_schema_object object;
        for (const auto& [key, field] : unit_health_definition_detail::point_fields)
        {
            object.add_property(key, json_schema_property::from_type(json_schema_type::number));
        }
        json_schema_object burst;
        burst.add_property_with_description_and_required(
            "cooldown_duration", json_schema_property::from_type(json_schema_type::number), "", true);
        burst.add_property_with_description_and_required(
            "restore_percentage", json_schema_property::from_type(json_schema_type::number), "", true);
        object.add_property("shield_burst_restore", json_schema_property::from_object(std::move(burst)));
        object.add_property("experience_given_on_death", json_schema_property::from_type(json_schema_type::number));
        return json_schema_property::from_object(std::move(object));
    }

    void serialize(serializer& s, unit_health_definition& definition)
    {
        serialize_float_with_default(s, "release_time_after_death", definition.release_time_after_death, 0.f);
        serialize_float_with_default(s, "can_collide_duration_after_death", definition.can_collide_duration_after_death,
                                     0.f);
        serialize_float_with_default(s, "durability", definition.durability, 0.f);
        serialize_bool_with_default(s, "round_max_points_up_to_5", definition.round_max_points_up_to_5, true);
        serialize_bool_with_default(s, "can_ever_be_resurrected", definition.can_ever_be_resurrected, false);
        serialize_optional_vector(s, "levels", definition.levels);
    }

    u32 make_checksum(const unit_health_definition& definition)
    {
        return fletcher32_of(definition.release_time_after_death) +
               fletcher32_of(definition.can_collide_duration_after_death) + fletcher32_of(definition.durability) +
               (definition.can_ever_be_resurrected ? 1u : 0u) + (definition.round_max_points_up_to_5 ? 1u : 0u) +
               make_list_checksum(definition.levels,
                                  [](const unit_health_level_definition& level) { return make_checksum(level); });
    }

    json_schema_property make_json_schema_unit_health_definition()
    {
        json_schema_object object;
        // Optional: the file leaves a time of 0 out, as it does every default.
        object.add_property("release_time_after_death", json_schema_property::from_type(json_schema_type::number));
        object.add_property("can_collide_duration_after_death",
                            json_schema_property::from_type(json_schema_type::number));
        object.add_property("durability", json_schema_property::from_type(json_schema_type::number));
        object.add_property_with_description(
            "round_max_points_up_to_5", json_schema_property::from_type(json_schema_type::boolean), "default=true");
        object.add_property_with_description(
            "can_ever_be_resurrected", json_schema_property::from_type(json_schema_type::boolean), "default=false");
        object.add_property_with_description_and_required(
            "levels",
            json_schema_property::from_items(json_schema_items::from_property(
                json_schema_property::from_ref(make_json_schema_def_ref("unit_health_level_definition")))),
            "", true);
        return json_schema_property::from_object(std::move(object));
    }

    void validate_unit_health_definition(const unit_health_definition& health, validation_error_sink& errors,
                                         const unit_definition& definition)
    {
        constexpr f32 max_release_time_after_death = 600.f;
        check_non_negative(errors, "release_time_after_death", health.release_time_after_death);
        check_non_negative(errors, "can_collide_duration_after_death", health.can_collide_duration_after_death);
        if (!(health.release_time_after_death < max_release_time_after_death))
        {
            errors.add_error(fmt::format("release_time_after_death({}) must be < max_release_time_after_death({})",
                                         health.release_time_after_death, max_release_time_after_death));
        }
        check_non_negative(errors, "durability", health.durability);
        const std::size_t level_count = definition.levels != nullptr ? definition.levels->levels.size() : 1;
        if (health.levels.size() != level_count)
        {
            errors.add_error(fmt::format("'{}' must be {}", "levels", level_count));
        }
        for (const unit_health_level_definition& level : health.levels)
        {
            for (const auto& [key, field] : unit_health_definition_detail::point_fields)
            {
                check_non_negative(errors, key, level.*field);
            }
            check_non_negative(errors, "experience_given_on_death", level.experience_given_on_death);
            if (level.shield_burst_restore.has_value())
            {
                check_greater_than_zero(errors, "cooldown_duration", level.shield_burst_restore->cooldown_duration);
                check_greater_than_zero(errors, "restore_percentage", level.shield_burst_restore->restore_percentage);
            }
        }
    }
} // namespace velk
