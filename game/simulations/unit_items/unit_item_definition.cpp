#include "game/simulations/unit_items/unit_item_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/enum_names.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_collections.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_object.h"
#include "engine/utility/checksum.h"
#include "engine/utility/enum_name_table.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/abilities/ability_definition.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/entities/json_schema_shorthands.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/research/research_subject_definition.h"
#include "game/simulations/unit_items/unit_item_definition_schema.h"
#include "game/simulations/unit_items/unit_item_purchases.h"
#include "game/simulations/unit_items/unit_items_definition.h"
#include "game/simulations/units/carriers/carrier_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/weapons/unit_weapons_definition.h"
#include "game/uniforms/exotic_uniforms.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/unit_mutation_uniforms.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace velk
{
    std::string_view to_string(unit_item_level_source value)
    {
        static constexpr std::array<std::string_view, 2> names = {"fixed_level_0", "research_prerequisites_per_level"};
        return name_from_table(names, static_cast<u64>(value));
    }

    std::string_view to_string(unit_item_owner_constraint_type value)
    {
        static constexpr std::array<std::string_view, 2> names = {"has_weapon", "is_carrier"};
        return name_from_table(names, static_cast<u64>(value));
    }

    namespace unit_item_definition_detail
    {
        void serialize_planet_types(serializer& s, std::string_view key, std::vector<planet_type>& types)
        {
            std::vector<hashed_string> names;
            if (s.is_writing())
            {
                for (const planet_type& type : types)
                {
                    names.push_back(type.get_name());
                }
            }
            serialize_optional_vector(s, key, names);
            if (s.is_reading())
            {
                types.clear();
                for (hashed_string& name : names)
                {
                    types.emplace_back(std::move(name));
                }
            }
        }

        // A level table: its values in order, each fletcher32 of its bits,
        // weighted by position.
        u32 make_table_checksum(const action_value_table& table)
        {
            return make_list_checksum(table.values, [](f32 value) { return fletcher32_of(value); });
        }

        u32 make_reference_list_checksum(const std::vector<resource_ptr<unit_item_definition>>& items)
        {
            return make_list_checksum(items, [](const resource_ptr<unit_item_definition>& item) {
                return checksum_text(item.get_id().get_text());
            });
        }

        u32 make_planet_types_checksum(const std::vector<planet_type>& types)
        {
            return make_list_checksum(
                types, [](const planet_type& type) { return checksum_text(type.get_name().get_text()); });
        }

        template <typename Modifier> u32 make_modifier_values_checksum(const Modifier& modifier)
        {
            return static_cast<u32>(modifier.modifier_type) + static_cast<u32>(modifier.value_behavior) +
                   make_table_checksum(modifier.values);
        }

        bool is_passive_income_modifier(unit_modifier_type type)
        {
            const u32 value = static_cast<u32>(type);
            return value >= 33 && value <= 35;
        }

        void check_player_research_subjects(validation_error_sink& errors, const research_prerequisites& prerequisites,
                                            const player_definition& owner)
        {
            for (const std::vector<std::string>& set : prerequisites.sets)
            {
                for (const std::string& subject : set)
                {
                    const bool is_owned =
                        owner.research.has_value() &&
                        std::any_of(owner.research->research_subjects.begin(), owner.research->research_subjects.end(),
                                    [&subject](const resource_ptr<research_subject_definition>& each) {
                                        return each.get_id().get_text() == subject;
                                    });
                    if (!is_owned)
                    {
                        errors.add_error(fmt::format("research_subject({}) not found in player({})", subject,
                                                     owner.get_id().get_text()));
                    }
                }
            }
        }
    } // namespace unit_item_definition_detail

    void serialize(serializer& s, unit_item_owner_constraint& constraint)
    {
        serialize_enum_by_name(s, "constraint_type", constraint.constraint_type);
        if (constraint.constraint_type == unit_item_owner_constraint_type::has_weapon)
        {
            serialize(s, "weapon_tag", constraint.weapon_tag);
        }
    }

    void serialize(serializer& s, unit_item_other_item_requirements& requirements)
    {
        serialize_optional_vector(s, "needed_items", requirements.needed_items);
        serialize_optional_vector(s, "mutually_exclusive_items", requirements.mutually_exclusive_items);
    }

    void serialize(serializer& s, unit_item_planet_type_group& group)
    {
        unit_item_definition_detail::serialize_planet_types(s, "planet_types", group.planet_types);
        serialize(s, "build_prerequisites", group.build_prerequisites);
    }

    void serialize(serializer& s, unit_item_planet_income_rate_transmuter& transmuter)
    {
        serialize_enum_by_name(s, "consumed_asset", transmuter.consumed_asset);
        serialize_enum_by_name(s, "produced_asset", transmuter.produced_asset);
        serialize(s, "consumed_percentage", transmuter.consumed_percentage);
        serialize(s, "produced_scalar", transmuter.produced_scalar);
    }

    void serialize(serializer& s, unit_item_phase_resonance_capacitor_definition& capacitor)
    {
        serialize(s, "time_to_store_point", capacitor.time_to_store_point);
    }

    void serialize(serializer& s, unit_item_planet_garrison_hud_icons& icons)
    {
        serialize_resource_ptr_with_default(s, "hold", icons.hold, "");
        serialize_resource_ptr_with_default(s, "roam_defensive", icons.roam_defensive, "");
        serialize_resource_ptr_with_default(s, "roam_offensive", icons.roam_offensive, "");
    }

    unit_item_definition::unit_item_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void unit_item_definition::serialize(serializer& s)
    {
        namespace detail_items = unit_item_definition_detail;
        serialize_enum_by_name(s, "item_type", item_type);
        serialize_resource_ptr_with_default(s, "hud_icon", hud_icon, "");
        serialize_resource_ptr_with_default(s, "tooltip_icon", tooltip_icon, "");
        serialize_resource_ptr_with_default(s, "tooltip_picture", tooltip_picture, "");
        serialize_resource_ptr_with_default(s, "name", name, "");
        serialize_resource_ptr_with_default(s, "description", description, "");
        serialize_size_with_default(s, "item_level_count", item_level_count, 1);
        if (s.is_reading() && item_level_count > max_unit_item_level_count)
        {
            s.get_reader().add_error(
                fmt::format("item_level_count({}) must be <= {}", item_level_count, max_unit_item_level_count));
            item_level_count = max_unit_item_level_count;
        }
        const scoped_table_size table_size(s, item_level_count);

        velk::detail::serialize_with_default_using(
            s, "item_level_source", item_level_source, unit_item_level_source::fixed_level_0,
            [](serializer& s, std::string_view key, unit_item_level_source& value) {
                serialize_enum_by_name(s, key, value);
            });
        if (item_level_source == unit_item_level_source::research_prerequisites_per_level)
        {
            serialize_vector(s, "item_level_prerequisites", item_level_prerequisites, {}, max_unit_item_level_count);
        }
        else if (s.is_reading())
        {
            item_level_prerequisites.clear();
        }
        serialize_bool_with_default(s, "is_artifact", is_artifact, false);

        if (is_component())
        {
            serialize_bool_with_default(s, "always_show_in_shop", always_show_in_shop, false);
            serialize_bool_with_default(s, "is_finite", is_finite, false);
            if (is_finite)
            {
                serialize_bool_with_default(s, "add_back_finite_item_to_player_inventory",
                                            add_back_finite_item_to_player_inventory, false);
            }
            else
            {
                serialize_float_with_default(s, "build_time", build_time, 0.f);
                serialize_with_default(s, "price", price, asset_values{});
                serialize_optional_inplace_vector(s, "exotic_price", exotic_price);
            }
            serialize_optional_vector(s, "required_unit_tags", required_unit_tags);
            serialize_optional_size(s, "max_count_on_unit", max_count_on_unit);
            serialize_optional(s, "consumable_stack_count", consumable_stack_count);
        }
        if (item_type == unit_item_type::ship_component)
        {
            velk::serialize(s, "build_prerequisites", build_prerequisites);
            serialize_optional(s, "owner_constraint", owner_constraint);
            serialize_bool_with_default(s, "is_ruler_ship", is_ruler_ship, false);
            serialize_optional(s, "phase_resonance_capacitor", phase_resonance_capacitor);
            velk::detail::serialize_with_default_using(
                s, "build_group_id", build_group_id, hashed_string{},
                [](serializer& s, std::string_view key, hashed_string& id) { velk::serialize(s, key, id); });
        }
        else if (item_type == unit_item_type::planet_bonus)
        {
            detail_items::serialize_planet_types(s, "planet_types", planet_types);
            if (!planet_types.empty())
            {
                velk::detail::serialize_optional_using(
                    s, "required_surveying_level", required_surveying_level,
                    [](serializer& s, std::string_view key, int_range& range) { velk::serialize(s, key, range); });
            }
            else if (s.is_reading())
            {
                required_surveying_level.reset();
            }
        }
        else if (item_type == unit_item_type::planet_component)
        {
            serialize_optional(s, "required_planet_level", required_planet_level);
            serialize_optional_vector(s, "planet_type_groups", planet_type_groups);
            serialize_bool_with_default(s, "is_planet_garrison", is_planet_garrison, false);
            if (is_planet_garrison)
            {
                serialize_object(s, "planet_garrison_hud_icons", planet_garrison_hud_icons);
            }
            serialize_bool_with_default(s, "will_scuttle_destroy_planet_and_strip_resources",
                                        will_scuttle_destroy_planet_and_strip_resources, false);
            serialize_optional_float(s, "additive_scuttle_time", additive_scuttle_time);
            velk::detail::serialize_with_default_using(
                s, "build_group_id", build_group_id, hashed_string{},
                [](serializer& s, std::string_view key, hashed_string& id) { velk::serialize(s, key, id); });
            serialize_optional(s, "planet_income_rate_transmuter", planet_income_rate_transmuter);
        }
        if (is_component())
        {
            serialize_optional(s, "other_item_requirements", other_item_requirements);
        }
        if (is_planet_item())
        {
            serialize_optional_vector(s, "planet_modifiers", planet_modifiers);
        }
        else
        {
            serialize_optional_vector(s, "unit_modifiers", unit_modifiers);
            serialize_optional_vector(s, "weapon_modifiers", weapon_modifiers);
            serialize_optional_vector(s, "unit_factory_modifiers", unit_factory_modifiers);
            serialize_optional_vector(s, "exotic_factory_modifiers", exotic_factory_modifiers);
        }
        serialize_bool_with_default(s, "will_make_planet_invulnerable", will_make_planet_invulnerable, false);
        serialize_optional_vector(s, "unit_mutations", unit_mutations);
        serialize_optional(s, "trade_capacity", trade_capacity);
        serialize_optional_vector(s, "owner_unit_ability_tooltips", owner_unit_ability_tooltips);
        serialize_resource_ptr_with_default(s, "ability", ability, "");
    }

    void unit_item_definition::make_checksum(u32& checksum) const
    {
        namespace detail_items = unit_item_definition_detail;
        u32 sum = static_cast<u32>(item_type) + fletcher32_of(item_level_count) + static_cast<u32>(item_level_source);
        sum += make_list_checksum(item_level_prerequisites,
                                  [](const research_prerequisites& entry) { return velk::make_checksum(entry); });
        sum += checksum_bool(is_artifact) + checksum_bool(always_show_in_shop) + checksum_bool(is_finite) +
               fletcher32_of(build_time) + make_checksum_asset_values(price);
        sum += make_list_checksum(exotic_price, [](const exotic_type_count& entry) {
            return checksum_text(entry.exotic_type.id.get_text()) + fletcher32_of(entry.count);
        });
        sum += velk::make_checksum(build_prerequisites);
        if (other_item_requirements.has_value())
        {
            sum += detail_items::make_reference_list_checksum(other_item_requirements->needed_items) +
                   detail_items::make_reference_list_checksum(other_item_requirements->mutually_exclusive_items);
        }
        sum += make_checksum_unit_tags(required_unit_tags);
        sum += make_list_checksum(planet_type_groups, [](const unit_item_planet_type_group& group) {
            return detail_items::make_planet_types_checksum(group.planet_types) +
                   velk::make_checksum(group.build_prerequisites);
        });
        sum += detail_items::make_planet_types_checksum(planet_types);
        sum += checksum_bool(required_surveying_level.has_value());
        if (required_surveying_level.has_value())
        {
            sum += static_cast<u32>(required_surveying_level->max_value) +
                   static_cast<u32>(required_surveying_level->min_value);
        }
        sum += required_planet_level.has_value() ? static_cast<u32>(*required_planet_level) : 0u;
        sum += max_count_on_unit.has_value() ? fletcher32_of(*max_count_on_unit) + 1 : 0u;
        if (owner_constraint.has_value())
        {
            sum += static_cast<u32>(owner_constraint->constraint_type) +
                   checksum_text(owner_constraint->weapon_tag.get_text());
        }
        if (consumable_stack_count.has_value())
        {
            sum += detail_items::make_table_checksum(*consumable_stack_count);
        }
        sum += checksum_text(ability.get_id().get_text());
        sum += checksum_bool(is_planet_garrison) + checksum_bool(is_ruler_ship);
        sum += make_list_checksum(unit_modifiers, [](const unit_item_unit_modifier& modifier) {
            return detail_items::make_modifier_values_checksum(modifier) + make_checksum_unit_tags(modifier.tags);
        });
        sum += make_list_checksum(weapon_modifiers, [](const unit_item_weapon_modifier& modifier) {
            return static_cast<u32>(modifier.weapon_type) + detail_items::make_modifier_values_checksum(modifier) +
                   make_checksum_unit_tags(modifier.tags);
        });
        sum += make_list_checksum(planet_modifiers, [](const unit_item_planet_modifier& modifier) {
            return detail_items::make_modifier_values_checksum(modifier) +
                   (modifier.required_planet_type.has_value()
                        ? checksum_text(modifier.required_planet_type->get_name().get_text())
                        : 0u);
        });
        sum += make_list_checksum(unit_factory_modifiers, [](const unit_item_unit_factory_modifier& modifier) {
            return detail_items::make_modifier_values_checksum(modifier);
        });
        sum += make_list_checksum(exotic_factory_modifiers, [](const unit_item_exotic_factory_modifier& modifier) {
            return detail_items::make_modifier_values_checksum(modifier);
        });
        sum += make_list_checksum(unit_mutations, [](const std::string& mutation) { return checksum_text(mutation); });
        sum += checksum_bool(will_scuttle_destroy_planet_and_strip_resources) +
               checksum_bool(will_make_planet_invulnerable);
        if (trade_capacity.has_value())
        {
            sum += static_cast<u32>(trade_capacity->import_points);
            for (std::size_t i = 0; i < trade_capacity->export_points.size(); ++i)
            {
                const u32 value = static_cast<u32>(trade_capacity->export_points[i]);
                sum += (value != 0 ? value : 1u) * static_cast<u32>(i + 1);
            }
        }
        sum += make_list_checksum(owner_unit_ability_tooltips,
                                  [](const unit_item_owner_ability_tooltip_definition& tooltip) {
                                      return checksum_text(tooltip.ability.get_id().get_text());
                                  });
        if (phase_resonance_capacitor.has_value())
        {
            sum += detail_items::make_table_checksum(phase_resonance_capacitor->time_to_store_point);
        }
        if (planet_income_rate_transmuter.has_value())
        {
            sum += static_cast<u32>(planet_income_rate_transmuter->consumed_asset) +
                   static_cast<u32>(planet_income_rate_transmuter->produced_asset) +
                   detail_items::make_table_checksum(planet_income_rate_transmuter->consumed_percentage) +
                   detail_items::make_table_checksum(planet_income_rate_transmuter->produced_scalar);
        }
        if (additive_scuttle_time.has_value())
        {
            sum += fletcher32_of(*additive_scuttle_time) + 1;
        }
        checksum += sum;
    }

    void unit_item_definition::resolve_references(resolve_references_params& params)
    {
        if (params.uniforms == nullptr)
        {
            return;
        }
        for (exotic_type_count& entry : exotic_price)
        {
            resolve_exotic_type_id(params.uniforms->exotic, entry.exotic_type, params.errors);
        }
        for (unit_tag& tag : required_unit_tags)
        {
            tag.resolve_uniforms_index(params, "required_unit_tags");
        }
        for (unit_item_unit_modifier& modifier : unit_modifiers)
        {
            for (unit_tag& tag : modifier.tags)
            {
                tag.resolve_uniforms_index(params, "unit_item_unit_modifier");
            }
        }
        for (unit_item_weapon_modifier& modifier : weapon_modifiers)
        {
            for (unit_tag& tag : modifier.tags)
            {
                tag.resolve_uniforms_index(params, "unit_item_weapon_modifier");
            }
        }
        for (unit_item_planet_modifier& modifier : planet_modifiers)
        {
            if (modifier.required_planet_type.has_value())
            {
                modifier.required_planet_type->resolve_uniforms_index(params.uniforms, params.errors);
            }
        }
        for (unit_item_planet_type_group& group : planet_type_groups)
        {
            for (planet_type& type : group.planet_types)
            {
                type.resolve_uniforms_index(params.uniforms, params.errors);
            }
        }
        for (planet_type& type : planet_types)
        {
            type.resolve_uniforms_index(params.uniforms, params.errors);
        }
    }

    void unit_item_definition::validate(entity_definition_validation_params& params) const
    {
        if (item_level_count == 0)
        {
            params.add_error(fmt::format("'{}' must be > 0", "item_level_count"));
        }
        check_at_most(params, "item_level_count", item_level_count, max_unit_item_level_count);
        if (item_level_source == unit_item_level_source::fixed_level_0 && item_level_count != 1)
        {
            params.add_error("item_level_count must be 1 if item_level_source is `fixed_level_0`");
        }
        if (item_level_source == unit_item_level_source::research_prerequisites_per_level &&
            item_level_prerequisites.size() + 1 != item_level_count)
        {
            params.add_error(
                fmt::format("item_level_prerequisites has size '{}', must be one less than item_level_count `{}`",
                            item_level_prerequisites.size(), item_level_count));
        }
        check_non_negative(params, "build_time", build_time);
        check_non_negative(params, "credits", price.credits);
        check_non_negative(params, "metal", price.metal);
        check_non_negative(params, "crystal", price.crystal);
        build_prerequisites.validate(params);
        if (other_item_requirements.has_value())
        {
            for (const auto* list :
                 {&other_item_requirements->needed_items, &other_item_requirements->mutually_exclusive_items})
            {
                for (const resource_ptr<unit_item_definition>& item : *list)
                {
                    check_definition_id<unit_item_definition>(params, item.get_id());
                }
            }
            if (other_item_requirements->needed_items.empty() &&
                other_item_requirements->mutually_exclusive_items.empty())
            {
                params.add_error("must include at least one needed_item or mutually_exclusive_item");
            }
        }
        for (const unit_item_owner_ability_tooltip_definition& tooltip : owner_unit_ability_tooltips)
        {
            if (!check_definition_id<ability_definition>(params, tooltip.ability.get_id()))
            {
                continue;
            }
            if (tooltip.tooltip_lines.empty())
            {
                params.add_error("must have tooltip_lines if ability is defined");
            }
        }
        if (ability.has_id())
        {
            check_definition_id<ability_definition>(params, ability.get_id());
        }
        if (item_type == unit_item_type::planet_component && planet_type_groups.empty())
        {
            params.add_error("planet_component requires planet_type_groups");
        }
        const planet_uniforms* const planets = params.uniforms != nullptr ? &params.uniforms->planet : nullptr;
        std::set<std::string_view> seen_planet_types;
        for (const unit_item_planet_type_group& group : planet_type_groups)
        {
            for (const planet_type& type : group.planet_types)
            {
                if (!seen_planet_types.insert(type.get_name().get_text()).second)
                {
                    params.add_error(fmt::format("duplicate planet_type found in different planet_type_groups : {}",
                                                 type.get_name().get_text()));
                }
            }
            if (group.planet_types.empty())
            {
                params.add_error("planet_types cannot be empty");
            }
            for (const planet_type& type : group.planet_types)
            {
                if (planets != nullptr && !planets->find_planet_type_index(type.get_name().get_text()).has_value())
                {
                    params.add_error(fmt::format("valid_planet_type planet_type:{} does not exist in uniforms",
                                                 type.get_name().get_text()));
                }
            }
            group.build_prerequisites.validate(params);
        }
        for (const planet_type& type : planet_types)
        {
            if (planets != nullptr && !planets->find_planet_type_index(type.get_name().get_text()).has_value())
            {
                params.add_error(fmt::format("planet_type:{} does not exist in uniforms", type.get_name().get_text()));
            }
        }
        if (required_planet_level.has_value() && item_type != unit_item_type::planet_component)
        {
            params.add_error("required_planet_level parameter only valid for planet_components");
        }
        if (consumable_stack_count.has_value())
        {
            for (const f32 value : consumable_stack_count->values)
            {
                if (!(value > 0.f))
                {
                    params.add_error(fmt::format("'{}' must be > 0", "consumable_stack_count"));
                }
            }
        }
        if (item_type == unit_item_type::ship_component)
        {
            if (required_unit_tags.empty())
            {
                params.add_error("ship_component must contain required_unit_tag (used for research tooltips)");
            }
            if (!planet_modifiers.empty())
            {
                params.add_error("ship_component cannot have planet_modifiers");
            }
        }
        if (is_planet_item())
        {
            if (!unit_modifiers.empty())
            {
                params.add_error("planet item cannot have unit_modifiers");
            }
            if (!weapon_modifiers.empty())
            {
                params.add_error("planet item cannot have weapon_modifiers");
            }
            if (!unit_factory_modifiers.empty())
            {
                params.add_error("planet item cannot have unit_factory_modifiers");
            }
            if (!exotic_factory_modifiers.empty())
            {
                params.add_error("planet item cannot have exotic_factory_modifiers");
            }
        }
        for (const std::string& mutation : unit_mutations)
        {
            if (std::count(unit_mutations.begin(), unit_mutations.end(), mutation) > 1)
            {
                params.add_error(fmt::format("duplicate mutation '{}' found.", mutation));
            }
            if (params.uniforms != nullptr)
            {
                validate_uniform_mutation(params, params.uniforms->unit_mutation, "mutation", mutation);
            }
        }
        if (planet_income_rate_transmuter.has_value() &&
            planet_income_rate_transmuter->consumed_asset == planet_income_rate_transmuter->produced_asset)
        {
            params.add_error("consumed_asset must be different than produced_asset");
        }
        if (is_artifact)
        {
            if (item_type == unit_item_type::planet_bonus)
            {
                params.add_error("planet_bonus must have is_artifact=false");
            }
            if (!is_finite)
            {
                params.add_error("is_artifact=true requires is_finite=true");
            }
        }
    }

    void unit_item_definition::validate_in_player(validation_error_sink& errors, const player_definition& owner) const
    {
        namespace detail_items = unit_item_definition_detail;
        detail_items::check_player_research_subjects(errors, build_prerequisites, owner);
        if (other_item_requirements.has_value())
        {
            for (const auto* list :
                 {&other_item_requirements->needed_items, &other_item_requirements->mutually_exclusive_items})
            {
                for (const resource_ptr<unit_item_definition>& item : *list)
                {
                    if (!has_definition_id<unit_item_definition>(item.get_id()) ||
                        !owner.has_unit_item(*item.get(), true))
                    {
                        errors.add_error(fmt::format("unit_item({}) not found in player({})", item.get_id().get_text(),
                                                     owner.get_id().get_text()));
                    }
                }
            }
        }
        for (const research_prerequisites& entry : item_level_prerequisites)
        {
            detail_items::check_player_research_subjects(errors, entry, owner);
        }
        for (const unit_item_planet_type_group& group : planet_type_groups)
        {
            detail_items::check_player_research_subjects(errors, group.build_prerequisites, owner);
        }
    }

    u8 unit_item_definition::get_item_level_for_player(const player& owner) const
    {
        if (item_level_source != unit_item_level_source::research_prerequisites_per_level)
        {
            return 0;
        }
        for (std::size_t i = item_level_prerequisites.size(); i > 0; --i)
        {
            if (owner.research.get_research_prerequisites_status(item_level_prerequisites[i - 1], false).is_ok())
            {
                return static_cast<u8>(i);
            }
        }
        return 0;
    }

    const unit_item_planet_type_group* unit_item_definition::allows_planet_type(const planet_type& type) const
    {
        if (!VELK_CHECK(item_type == unit_item_type::planet_component))
        {
            return nullptr;
        }
        for (const unit_item_planet_type_group& group : planet_type_groups)
        {
            if (std::find(group.planet_types.begin(), group.planet_types.end(), type) != group.planet_types.end())
            {
                return &group;
            }
        }
        return nullptr;
    }

    u64 unit_item_definition::get_consumable_stack_count(u8 level) const
    {
        if (!consumable_stack_count.has_value() || level >= consumable_stack_count->values.size())
        {
            return 0;
        }
        const f32 value = consumable_stack_count->values[level];
        return std::isfinite(value) && value > 0.f ? static_cast<u64>(std::ceil(value)) : 0;
    }

    bool unit_item_definition::can_be_used_by_unit_definition(const unit_definition& definition,
                                                              bool is_shop_view) const
    {
        if (definition.items == nullptr)
        {
            return false;
        }
        if (!required_unit_tags.empty() && !unit_tags_contain_any(definition.tags, required_unit_tags))
        {
            return false;
        }
        if (item_type == unit_item_type::planet_component)
        {
            if (definition.planet == nullptr)
            {
                return false;
            }
            if (!(is_shop_view && always_show_in_shop) && allows_planet_type(definition.planet->planet_type) == nullptr)
            {
                return false;
            }
        }
        if (item_type == unit_item_type::ship_component && owner_constraint.has_value())
        {
            return is_unit_item_owner_constraint_met(*owner_constraint, definition);
        }
        return true;
    }

    bool is_unit_item_owner_constraint_met(const unit_item_owner_constraint& constraint,
                                           const unit_definition& definition)
    {
        switch (constraint.constraint_type)
        {
        case unit_item_owner_constraint_type::has_weapon:
            // Weapons carry no tags yet: any weapon meets the constraint.
            return definition.weapons != nullptr && !definition.weapons->weapons.empty();
        case unit_item_owner_constraint_type::is_carrier:
            return definition.carrier != nullptr;
        case unit_item_owner_constraint_type::count:
            break;
        }
        return false;
    }

    bool unit_item_definition::can_be_used_by_unit(const unit* carrier, bool is_shop_view) const
    {
        if (carrier == nullptr || !can_be_used_by_unit_definition(*carrier->get_definition(), is_shop_view))
        {
            return false;
        }
        return !is_planet_item() || carrier->is_planet();
    }

    const research_prerequisites* unit_item_definition::get_build_prerequisites_for_unit(const unit& carrier) const
    {
        if (item_type == unit_item_type::ship_component)
        {
            return &build_prerequisites;
        }
        if (item_type == unit_item_type::planet_component && carrier.get_definition()->planet != nullptr)
        {
            const unit_item_planet_type_group* const group =
                allows_planet_type(carrier.get_definition()->planet->planet_type);
            return group != nullptr ? &group->build_prerequisites : nullptr;
        }
        return nullptr;
    }
} // namespace velk

namespace velk
{
    namespace unit_item_definition_detail
    {
        json_schema_property make_schema_string()
        {
            return json_schema_shorthands::make_type(json_schema_type::string);
        }

        json_schema_property make_schema_array_of(json_schema_type type)
        {
            return json_schema_shorthands::make_array_of(json_schema_shorthands::make_type(type));
        }

        // A modifier record: its type's names, the value behaviour and the values.
        json_schema_object make_schema_modifier(std::vector<std::string> type_names)
        {
            json_schema_object object;
            object.add_property("modifier_type", json_schema_property::from_enum_values(std::move(type_names)));
            object.add_property("value_behavior",
                                json_schema_property::from_enum_values(get_enum_names<modifier_value_behavior>()));
            object.add_property("values", make_schema_array_of(json_schema_type::number));
            return object;
        }

        // if "item_type" is the type, then the one property.
        json_schema_object make_schema_type_clause(unit_item_type type, std::string name, json_schema_property property,
                                                   bool is_required)
        {
            json_schema_object if_object;
            if_object.add_property_with_description_and_required(
                "item_type", json_schema_property::from_const(json_schema_const(std::string(to_string(type)))), "",
                true);
            json_schema_object then_object;
            then_object.add_property_with_description_and_required(std::move(name), std::move(property), "",
                                                                   is_required);
            json_schema_object clause;
            clause.make_if_then(std::move(if_object), std::move(then_object));
            return clause;
        }
    } // namespace unit_item_definition_detail

    json_schema make_json_schema_unit_item_definition()
    {
        namespace shorthand = json_schema_shorthands;
        namespace detail_items = unit_item_definition_detail;
        using detail_items::make_schema_array_of;
        using detail_items::make_schema_string;

        json_schema schema;
        schema.set_title("Unit Items");
        schema.set_description("");
        schema.add_property("version", shorthand::make_type(json_schema_type::integer));
        schema.add_property_with_description_and_required("item_type", shorthand::make_ref("unit_item_type"), "", true);
        schema.add_property_with_description_and_required("hud_icon", shorthand::make_ref("brush_ptr"), "", true);
        schema.add_property("tooltip_icon", shorthand::make_ref("brush_ptr"));
        schema.add_property("tooltip_picture", shorthand::make_ref("brush_ptr"));
        schema.add_property_with_description_and_required("name", shorthand::make_ref("localized_text_ptr"), "", true);
        schema.add_property_with_description_and_required("description", shorthand::make_ref("localized_text_ptr"), "",
                                                          true);
        json_schema_number_range level_count_range;
        level_count_range.set_integer_minimum(1, false);
        schema.add_property("item_level_count", json_schema_property::from_integer_range(level_count_range));
        schema.add_property("item_level_source",
                            json_schema_property::from_enum_values(get_enum_names<unit_item_level_source>()));
        schema.add_property("is_artifact", shorthand::make_type(json_schema_type::boolean));

        {
            json_schema_object if_object;
            if_object.add_property_with_description_and_required(
                "item_level_source",
                json_schema_property::from_const(json_schema_const("research_prerequisites_per_level")), "", true);
            json_schema_object then_object;
            then_object.add_property("item_level_prerequisites",
                                     shorthand::make_array_of(shorthand::make_ref("item_level_prerequisites_array")));
            json_schema_object clause;
            clause.make_if_then(std::move(if_object), std::move(then_object));
            schema.add_all_of(std::move(clause));
        }

        const auto add_clause = [&schema](unit_item_type type, std::string name, json_schema_property property,
                                          bool is_required = false) {
            schema.add_all_of(
                detail_items::make_schema_type_clause(type, std::move(name), std::move(property), is_required));
        };
        for (const unit_item_type type : {unit_item_type::ship_component, unit_item_type::planet_component})
        {
            add_clause(type, "always_show_in_shop", shorthand::make_type(json_schema_type::boolean));
            add_clause(type, "is_finite", shorthand::make_type(json_schema_type::boolean));
            add_clause(type, "add_back_finite_item_to_player_inventory",
                       shorthand::make_type(json_schema_type::boolean));
            json_schema_number_range build_time_range;
            build_time_range.set_minimum(0.f, false);
            add_clause(type, "build_time", json_schema_property::from_number_range(build_time_range));
            add_clause(type, "price", shorthand::make_ref("asset_price"));
            add_clause(type, "exotic_price", shorthand::make_array_of(shorthand::make_ref("exotic_price")));
            add_clause(type, "required_unit_tags", shorthand::make_ref("unit_tag_vector"));
            add_clause(type, "max_count_on_unit", shorthand::make_type(json_schema_type::integer));
            add_clause(type, "consumable_stack_count", make_schema_array_of(json_schema_type::number));
            json_schema_object requirements;
            requirements.add_property("needed_items",
                                      shorthand::make_array_of(shorthand::make_ref("unit_item_definition_ptr")));
            requirements.add_property("mutually_exclusive_items",
                                      shorthand::make_array_of(shorthand::make_ref("unit_item_definition_ptr")));
            add_clause(type, "other_item_requirements", json_schema_property::from_object(std::move(requirements)));
        }
        for (const unit_item_type type : {unit_item_type::planet_component, unit_item_type::planet_bonus})
        {
            add_clause(type, "planet_modifiers",
                       shorthand::make_array_of(shorthand::make_ref("unit_item_planet_modifier")));
        }
        add_clause(unit_item_type::planet_bonus, "planet_types", shorthand::make_ref("planet_type_vector"));
        add_clause(unit_item_type::planet_bonus, "required_surveying_level",
                   make_schema_array_of(json_schema_type::integer));

        const unit_item_type planet_component = unit_item_type::planet_component;
        add_clause(planet_component, "required_planet_level", shorthand::make_type(json_schema_type::integer));
        json_schema_object group;
        group.add_property("planet_types", make_schema_array_of(json_schema_type::string));
        group.add_property("build_prerequisites",
                           shorthand::make_array_of(shorthand::make_ref("research_prerequisites")));
        add_clause(planet_component, "planet_type_groups",
                   shorthand::make_array_of(json_schema_property::from_object(std::move(group))), true);
        add_clause(planet_component, "is_planet_garrison", shorthand::make_type(json_schema_type::boolean));
        json_schema_object garrison_icons;
        for (const char* behavior : {"hold", "roam_defensive", "roam_offensive"})
        {
            garrison_icons.add_property(behavior, shorthand::make_ref("brush_ptr"));
        }
        add_clause(planet_component, "planet_garrison_hud_icons",
                   json_schema_property::from_object(std::move(garrison_icons)));
        add_clause(planet_component, "will_scuttle_destroy_planet_and_strip_resources",
                   shorthand::make_type(json_schema_type::boolean));
        add_clause(planet_component, "additive_scuttle_time", shorthand::make_type(json_schema_type::number));
        add_clause(planet_component, "build_group_id", make_schema_string(), true);

        const unit_item_type ship_component = unit_item_type::ship_component;
        add_clause(ship_component, "build_prerequisites",
                   shorthand::make_array_of(shorthand::make_ref("research_prerequisites")));
        add_clause(ship_component, "owner_constraint", shorthand::make_ref("unit_item_owner_constraint"));
        add_clause(ship_component, "is_ruler_ship", shorthand::make_type(json_schema_type::boolean));
        add_clause(ship_component, "phase_resonance_capacitor", shorthand::make_empty_object());
        add_clause(ship_component, "build_group_id", make_schema_string(), true);

        schema.add_property("unit_modifiers", shorthand::make_array_of(shorthand::make_ref("unit_item_unit_modifier")));
        schema.add_property("weapon_modifiers",
                            shorthand::make_array_of(shorthand::make_ref("unit_item_weapon_modifier")));
        schema.add_property("unit_factory_modifiers",
                            shorthand::make_array_of(shorthand::make_ref("unit_item_unit_factory_modifier")));
        schema.add_property("exotic_factory_modifiers",
                            shorthand::make_array_of(shorthand::make_ref("unit_item_exotic_factory_modifier")));
        schema.add_property("player_modifiers", shorthand::make_empty_object());
        schema.add_property("unit_mutations", make_schema_array_of(json_schema_type::string));
        json_schema_object trade_capacity;
        trade_capacity.add_property("import_points", shorthand::make_type(json_schema_type::integer));
        trade_capacity.add_property("export_points", shorthand::make_empty_object());
        schema.add_property("trade_capacity", json_schema_property::from_object(std::move(trade_capacity)));
        schema.add_property("owner_unit_ability_tooltips", shorthand::make_array_of(shorthand::make_ref(
                                                               "unit_item_owner_ability_tooltip_definition")));
        schema.add_property("ability", make_schema_string());
        schema.add_property("ability_gui_action", make_schema_string());
        schema.add_property("planet_income_rate_transmuter",
                            shorthand::make_ref("unit_item_planet_income_rate_transmuter"));
        schema.add_property_with_description("will_make_planet_invulnerable",
                                             shorthand::make_type(json_schema_type::boolean),
                                             "used by AI to indentify planet shield items");

        schema.add_def("asset_price", make_json_schema_asset_values());
        for (const char* name :
             {"brush_ptr", "unit_build_kind_name", "exotic_type", "localized_text_ptr", "npc_tags", "planet_type",
              "strikecraft_types", "unit_item_definition_ptr", "unit_tag", "weapon_tag_set"})
        {
            schema.add_def(name, make_schema_string());
        }
        schema.add_def("exotic_price", make_json_schema_exotic_type_count());
        for (const char* name : {"exotic_type_count_vector", "planet_type_vector", "research_prerequisites",
                                 "unit_tag_vector", "item_level_prerequisites"})
        {
            schema.add_def(name, make_schema_array_of(json_schema_type::string));
        }
        schema.add_def("item_level_prerequisites_array",
                       shorthand::make_array_of(shorthand::make_ref("item_level_prerequisites")));
        schema.add_def("unit_item_type", json_schema_property::from_enum_values(get_enum_names<unit_item_type>()));

        schema.add_def("unit_item_exotic_factory_modifier",
                       json_schema_property::from_object(
                           detail_items::make_schema_modifier(get_enum_names<exotic_factory_modifier_type>())));
        json_schema_object tooltip;
        tooltip.add_property_with_description_and_required("ability", make_schema_string(), "", true);
        tooltip.add_property_with_description_and_required(
            "tooltip_lines", shorthand::make_array_of(shorthand::make_empty_object()), "", true);
        schema.add_def("unit_item_owner_ability_tooltip_definition",
                       json_schema_property::from_object(std::move(tooltip)));
        json_schema_object constraint;
        constraint.add_property("constraint_type", json_schema_property::from_enum_values(
                                                       get_enum_names<unit_item_owner_constraint_type>()));
        constraint.add_property("weapon_tag", make_schema_string());
        schema.add_def("unit_item_owner_constraint", json_schema_property::from_object(std::move(constraint)));
        json_schema_object planet_modifier = detail_items::make_schema_modifier(get_enum_names<planet_modifier_type>());
        planet_modifier.add_property("required_planet_type", make_schema_string());
        schema.add_def("unit_item_planet_modifier", json_schema_property::from_object(std::move(planet_modifier)));
        json_schema_object transmuter;
        transmuter.add_property("consumed_asset", json_schema_property::from_enum_values(get_enum_names<asset_type>()));
        transmuter.add_property("produced_asset", json_schema_property::from_enum_values(get_enum_names<asset_type>()));
        transmuter.add_property("consumed_percentage", make_schema_array_of(json_schema_type::number));
        transmuter.add_property("produced_scalar", make_schema_array_of(json_schema_type::number));
        schema.add_def("unit_item_planet_income_rate_transmuter",
                       json_schema_property::from_object(std::move(transmuter)));
        schema.add_def("unit_item_unit_factory_modifier",
                       json_schema_property::from_object(
                           detail_items::make_schema_modifier(get_enum_names<unit_factory_modifier_type>())));
        json_schema_object unit_modifier = detail_items::make_schema_modifier(get_enum_names<unit_modifier_type>());
        unit_modifier.add_property("tags", make_schema_array_of(json_schema_type::string));
        schema.add_def("unit_item_unit_modifier", json_schema_property::from_object(std::move(unit_modifier)));
        json_schema_object weapon_modifier;
        weapon_modifier.add_property("weapon_type",
                                     json_schema_property::from_enum_values(get_enum_names<weapon_type>()));
        weapon_modifier.add_property("modifier_type",
                                     json_schema_property::from_enum_values(get_enum_names<weapon_modifier_type>()));
        weapon_modifier.add_property("value_behavior",
                                     json_schema_property::from_enum_values(get_enum_names<modifier_value_behavior>()));
        weapon_modifier.add_property("values", make_schema_array_of(json_schema_type::number));
        weapon_modifier.add_property("tags", make_schema_array_of(json_schema_type::string));
        schema.add_def("unit_item_weapon_modifier", json_schema_property::from_object(std::move(weapon_modifier)));
        return schema;
    }
} // namespace velk
