#include "game/simulations/units/spawning/spawn_units_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/strings/join_strings.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/abilities/ability_definition.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/pre_load_entity_definition_params.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>

namespace velk
{
    bool operator==(const spawn_unit_options& a, const spawn_unit_options& b)
    {
        if (a.level != b.level || a.forced_strikecraft_index != b.forced_strikecraft_index ||
            a.is_temporary_ruler_ship != b.is_temporary_ruler_ship ||
            a.forced_leveled_up_ability.get_id() != b.forced_leveled_up_ability.get_id() ||
            a.items.size() != b.items.size())
        {
            return false;
        }
        for (u64 i = 0; i < a.items.size(); ++i)
        {
            if (a.items[i].get_id() != b.items[i].get_id())
            {
                return false;
            }
        }
        return true;
    }

    bool operator==(const spawn_units_entry& a, const spawn_units_entry& b)
    {
        return a.unit.get_id() == b.unit.get_id() && a.options == b.options && a.count == b.count;
    }

    bool operator==(const spawn_units_random_entry& a, const spawn_units_random_entry& b)
    {
        return a.unit.get_id() == b.unit.get_id() && a.options == b.options && !(a.weight < b.weight) &&
               !(b.weight < a.weight);
    }

    bool operator==(const spawn_units_definition& a, const spawn_units_definition& b)
    {
        return a.required_units == b.required_units && a.random_units == b.random_units;
    }

    void serialize(serializer& s, spawn_unit_options& options)
    {
        serialize_with_default(s, "level", options.level, u8{255});
        serialize_with_default(s, "forced_strikecraft_index", options.forced_strikecraft_index, 4294967295u);
        serialize_bool_with_default(s, "is_temporary_ruler_ship", options.is_temporary_ruler_ship, false);
        serialize_resource_ptr_with_default(s, "forced_leveled_up_ability", options.forced_leveled_up_ability, "");
        serialize_optional_vector(s, "items", options.items);
    }

    void serialize(serializer& s, spawn_units_entry& entry)
    {
        serialize(s, "unit", entry.unit);
        serialize_optional(s, "options", entry.options);
        serialize_optional(s, "count", entry.count);
    }

    void serialize(serializer& s, spawn_units_random_entry& entry)
    {
        serialize(s, "unit", entry.unit);
        serialize_optional(s, "options", entry.options);
        serialize(s, "weight", entry.weight);
    }

    void serialize(serializer& s, spawn_units_definition& definition)
    {
        serialize_optional_vector(s, "required_units", definition.required_units);
        serialize_optional_vector(s, "random_units", definition.random_units);
        if (s.is_reading())
        {
            f32 total = 0.f;
            for (const spawn_units_random_entry& entry : definition.random_units)
            {
                total += entry.weight;
            }
            definition.total_random_weight = total;
        }
        serialize_with_default(s, "formation_type", definition.formation_type, formation_type::ships_and_structures);
    }

    u32 make_checksum(const std::optional<spawn_unit_options>& options)
    {
        if (!options.has_value())
        {
            return 0;
        }
        return static_cast<u32>(options->level) + options->forced_strikecraft_index +
               (options->is_temporary_ruler_ship ? 1u : 0u) +
               make_text_checksum(options->forced_leveled_up_ability.get_id().get_text()) +
               make_list_checksum(options->items, [](const resource_ptr<unit_item_definition>& item) {
                   return make_text_checksum(item.get_id().get_text());
               });
    }

    u32 make_checksum(const spawn_units_entry& entry)
    {
        u32 checksum = make_text_checksum(entry.unit.get_id().get_text()) + make_checksum(entry.options);
        if (entry.count.has_value())
        {
            checksum += static_cast<u32>(entry.count->min_value) + static_cast<u32>(entry.count->max_value);
        }
        return checksum;
    }

    u32 make_checksum(const spawn_units_random_entry& entry)
    {
        return make_text_checksum(entry.unit.get_id().get_text()) + make_checksum(entry.options) +
               fletcher32_of(entry.weight);
    }

    u32 make_checksum_spawn_units_definition(const spawn_units_definition& definition)
    {
        return make_list_checksum(definition.required_units,
                                  [](const spawn_units_entry& entry) { return make_checksum(entry); }) +
               make_list_checksum(definition.random_units,
                                  [](const spawn_units_random_entry& entry) { return make_checksum(entry); }) +
               static_cast<u32>(definition.formation_type);
    }

    namespace
    {
        void spawn_units_validate_entry(validation_error_sink& errors, std::string_view context,
                                        const resource_ptr<unit_definition>& unit)
        {
            // An id that names no definition is reported by the factory's
            // check and goes no further.
            if (!check_definition_id<unit_definition>(errors, unit.get_id()))
            {
                return;
            }
            const unit_definition& definition = *unit.get();
            const std::string_view id = unit.get_id().get_text();
            if (definition.build != nullptr)
            {
                check_greater_than_zero(errors, fmt::format("{}:{}.supply_cost", context, id),
                                        static_cast<i64>(definition.build->supply_cost));
            }
            else
            {
                errors.add_error(fmt::format("{}:{} requires build (for supply_cost)", context, id));
            }
        }

        void spawn_units_pre_load_unit(pre_load_entity_definition_params& params,
                                       const resource_ptr<unit_definition>& unit)
        {
            if (!has_definition_id<unit_definition>(unit.get_id()))
            {
                return;
            }
            unit_definition* definition = unit.get();
            if (params.try_begin(*definition))
            {
                definition->pre_load(params);
            }
        }
    } // namespace

    void spawn_units_definition::validate(validation_error_sink& errors) const
    {
        for (const spawn_units_entry& entry : required_units)
        {
            spawn_units_validate_entry(errors, "spawn_units.required_unit", entry.unit);
        }
        for (const spawn_units_random_entry& entry : random_units)
        {
            spawn_units_validate_entry(errors, "spawn_units.random_unit", entry.unit);
        }
    }

    void spawn_units_definition::pre_load(pre_load_entity_definition_params& params) const
    {
        for (const spawn_units_entry& entry : required_units)
        {
            spawn_units_pre_load_unit(params, entry.unit);
        }
        for (const spawn_units_random_entry& entry : random_units)
        {
            spawn_units_pre_load_unit(params, entry.unit);
        }
    }

    std::string spawn_unit_options_to_string(const spawn_unit_options& options)
    {
        std::vector<std::string> parts;
        if (options.level != 255)
        {
            parts.push_back(fmt::format("level={}", options.level));
        }
        if (options.forced_strikecraft_index != 4294967295u)
        {
            parts.push_back(fmt::format("strikecraft={}", options.forced_strikecraft_index));
        }
        return join_strings(",", parts);
    }

    std::string to_string(const spawn_units_entry& entry)
    {
        std::string text(entry.unit.get_id().get_text());
        if (entry.options.has_value())
        {
            text += fmt::format("({})", spawn_unit_options_to_string(*entry.options));
        }
        if (entry.count.has_value())
        {
            text += fmt::format(" x {}", entry.count->to_string());
        }
        return text;
    }

    std::string spawn_units_definition::to_string() const
    {
        std::vector<std::string> entries;
        for (const spawn_units_entry& entry : required_units)
        {
            entries.push_back(velk::to_string(entry));
        }
        return fmt::format("{{ required_units={} }}", join_strings(", ", entries));
    }

    namespace
    {
        json_schema_property spawn_units_ref(std::string_view name)
        {
            return json_schema_property::from_ref(make_json_schema_def_ref(name));
        }
    } // namespace

    json_schema_property make_json_schema_spawn_unit_options()
    {
        json_schema_object object;
        object.add_property("level", json_schema_property::from_type(json_schema_type::integer));
        object.add_property("forced_strikecraft_index", json_schema_property::from_type(json_schema_type::integer));
        object.add_property("is_temporary_ruler_ship", json_schema_property::from_type(json_schema_type::boolean));
        object.add_property("forced_leveled_up_ability", spawn_units_ref("ability_definition_ptr"));
        object.add_property("items", json_schema_property::from_items(json_schema_items::from_property(
                                         spawn_units_ref("unit_item_definition_ptr"))));
        return json_schema_property::from_object(std::move(object));
    }

    json_schema_property make_json_schema_spawn_units_entry()
    {
        json_schema_object object;
        object.add_property_with_description_and_required("unit", spawn_units_ref("unit_definition_ptr"), "", true);
        object.add_property("options", make_json_schema_spawn_unit_options());
        object.add_property("count", int_range::make_json_schema());
        return json_schema_property::from_object(std::move(object));
    }

    json_schema_property make_json_schema_spawn_units_random_entry()
    {
        json_schema_object object;
        object.add_property_with_description_and_required("unit", spawn_units_ref("unit_definition_ptr"), "", true);
        object.add_property("options", make_json_schema_spawn_unit_options());
        object.add_property_with_description_and_required(
            "weight", json_schema_property::from_type(json_schema_type::number), "", true);
        return json_schema_property::from_object(std::move(object));
    }

    json_schema_property make_json_schema_spawn_units_definition()
    {
        json_schema_object object;
        object.add_property("required_units", json_schema_property::from_items(json_schema_items::from_property(
                                                  make_json_schema_spawn_units_entry())));
        object.add_property("random_units", json_schema_property::from_items(json_schema_items::from_property(
                                                make_json_schema_spawn_units_random_entry())));
        object.add_property("formation_type", spawn_units_ref("formation_type"));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
