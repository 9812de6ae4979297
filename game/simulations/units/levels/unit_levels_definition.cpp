#include "game/simulations/units/levels/unit_levels_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"

namespace velk
{
    namespace unit_levels_definition_detail
    {
        template <typename E, std::size_t Count>
        void serialize_values(serializer& s, std::string_view key, level_modifier_values<Count>& values,
                              f32 std::pair<f32, f32>::*part)
        {
            begin_object(s, key);
            for (std::size_t i = 0; i < Count; ++i)
            {
                serialize_float_with_default(s, to_string(static_cast<E>(i)), values[i].*part, 0.f);
            }
            end_object(s);
        }

        template <typename E, std::size_t Count>
        void serialize_modifiers(serializer& s, std::string_view key,
                                 std::optional<level_modifier_values<Count>>& modifiers)
        {
            detail::serialize_optional_using(
                s, key, modifiers, [](serializer& s, std::string_view key, level_modifier_values<Count>& values) {
                    begin_object(s, key);
                    serialize_values<E>(s, "additive_values", values, &std::pair<f32, f32>::first);
                    serialize_values<E>(s, "scalar_values", values, &std::pair<f32, f32>::second);
                    end_object(s);
                });
        }

        template <std::size_t Count>
        u32 make_modifiers_checksum(const std::optional<level_modifier_values<Count>>& modifiers)
        {
            if (!modifiers.has_value())
            {
                return 0;
            }
            return make_list_checksum(*modifiers, [](const std::pair<f32, f32>& value) {
                return fletcher32_of(value.first) + fletcher32_of(value.second);
            });
        }

        template <typename E, std::size_t Count>
        void validate_modifiers(const std::optional<level_modifier_values<Count>>& modifiers,
                                validation_error_sink& errors)
        {
            if (!modifiers.has_value())
            {
                return;
            }
            for (std::size_t i = 0; i < Count; ++i)
            {
                check_non_negative(errors, to_string(static_cast<E>(i)), (*modifiers)[i].first);
            }
        }

        template <typename E> json_schema_property make_modifiers_schema()
        {
            const auto make_values = [] {
                json_schema_object values;
                for (const std::string& name : get_enum_names<E>())
                {
                    values.add_property(name, json_schema_property::from_type(json_schema_type::number));
                }
                return json_schema_property::from_object(std::move(values));
            };
            json_schema_object object;
            object.add_property_with_description_and_required("additive_values", make_values(), "", true);
            object.add_property_with_description_and_required("scalar_values", make_values(), "", true);
            return json_schema_property::from_object(std::move(object));
        }
    } // namespace unit_levels_definition_detail

    void serialize(serializer& s, unit_level_definition& level)
    {
        using namespace unit_levels_definition_detail;
        serialize_optional_float(s, "experience_to_next_level", level.experience_to_next_level);
        serialize_modifiers<unit_modifier_type>(s, "unit_modifiers", level.unit_modifiers);
        serialize_modifiers<weapon_modifier_type>(s, "weapon_modifiers", level.weapon_modifiers);
    }

    u32 make_checksum(const unit_level_definition& level)
    {
        using unit_levels_definition_detail::make_modifiers_checksum;
        const u32 experience =
            level.experience_to_next_level.has_value() ? fletcher32_of(*level.experience_to_next_level) + 1 : 0;
        return experience + make_modifiers_checksum(level.unit_modifiers) +
               make_modifiers_checksum(level.weapon_modifiers);
    }

    void serialize(serializer& s, unit_levels_definition& definition)
    {
        serialize(s, "type", definition.type);
        serialize_vector(s, "levels", definition.levels);
    }

    u32 make_checksum(const unit_levels_definition& definition)
    {
        return static_cast<u32>(definition.type) +
               make_list_checksum(definition.levels,
                                  [](const unit_level_definition& level) { return make_checksum(level); });
    }

    json_schema_property make_json_schema_unit_levels_definition()
    {
        using unit_levels_definition_detail::make_modifiers_schema;
        json_schema_object level;
        level.add_property("experience_to_next_level", json_schema_property::from_type(json_schema_type::number));
        // Optional, as the file form has it.
        level.add_property("unit_modifiers", make_modifiers_schema<unit_modifier_type>());
        level.add_property("weapon_modifiers", make_modifiers_schema<weapon_modifier_type>());
        json_schema_object object;
        object.add_property_with_description_and_required(
            "type", json_schema_property::from_enum_values(get_enum_names<unit_levels_type>()), "", true);
        object.add_property_with_description_and_required(
            "levels",
            json_schema_property::from_items(
                json_schema_items::from_property(json_schema_property::from_object(std::move(level)))),
            "", true);
        return json_schema_property::from_object(std::move(object));
    }

    void validate_unit_levels_definition(const unit_levels_definition& definition, validation_error_sink& errors)
    {
        using namespace unit_levels_definition_detail;
        check_greater_than_zero(errors, "levels.size", static_cast<i64>(definition.levels.size()));
        check_at_most(errors, "levels.size", definition.levels.size(), 254);
        for (std::size_t i = 0; i < definition.levels.size(); ++i)
        {
            const unit_level_definition& level = definition.levels[i];
            if (level.experience_to_next_level.has_value())
            {
                check_non_negative(errors, "experience_to_next_level", *level.experience_to_next_level);
            }
            validate_modifiers<unit_modifier_type>(level.unit_modifiers, errors);
            validate_modifiers<weapon_modifier_type>(level.weapon_modifiers, errors);
            const bool is_last = i + 1 == definition.levels.size();
            if (definition.type == unit_levels_type::experience)
            {
                if (!is_last && !level.experience_to_next_level.has_value())
                {
                    errors.add_error("experience levels require experience_to_next_level");
                }
                if (is_last && level.experience_to_next_level.has_value())
                {
                    errors.add_error("last experience level does not require experience_to_next_level");
                }
            }
            else if (level.experience_to_next_level.has_value())
            {
                errors.add_error("fixed levels do not require experience_to_next_level");
            }
        }
    }
} // namespace velk
