#include "game/simulations/units/debris/unit_debris_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/json/make_json_schema_transform.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_shapes.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>

namespace velk
{
    namespace unit_debris_definition_detail
    {
        constexpr std::array<const char*, 3> asset_keys = {"credits", "metal", "crystal"};

        json_schema_property make_float_range_ref()
        {
            return json_schema_property::from_ref(make_json_schema_def_ref("float_range"));
        }
    } // namespace unit_debris_definition_detail

    void serialize(serializer& s, unit_debris_definition& definition)
    {
        serialize(s, "lifetime", definition.lifetime);
        serialize(s, "linear_speed", definition.linear_speed);
        serialize(s, "angular_speed", definition.angular_speed);
    }

    u32 make_checksum(const unit_debris_definition& definition)
    {
        return make_checksum(definition.lifetime) + make_checksum(definition.linear_speed) +
               make_checksum(definition.angular_speed);
    }

    json_schema_property make_json_schema_unit_debris_definition()
    {
        using unit_debris_definition_detail::make_float_range_ref;
        json_schema_object object;
        object.add_property("lifetime", make_float_range_ref());
        object.add_property("linear_speed", make_float_range_ref());
        object.add_property("angular_speed", make_float_range_ref());
        return json_schema_property::from_object(std::move(object));
    }

    void serialize(serializer& s, debris_data& entry)
    {
        serialize_resource_ptr(s, "unit", entry.unit);
        serialize_transform(s, "basis", entry.basis);
    }

    void serialize_element(serializer& s, std::unique_ptr<debris_data>& entry)
    {
        // Reading always starts from a fresh entry; a slot is never left empty.
        if (s.is_reading() || entry == nullptr)
        {
            entry = std::make_unique<debris_data>();
        }
        serialize_element_object(s, *entry);
    }

    u32 make_checksum_debris_data(const std::unique_ptr<debris_data>& entry)
    {
        if (entry == nullptr)
        {
            return 0;
        }
        return make_text_checksum(entry->unit.get_id().get_text()) + fletcher32_of(entry->basis.rotation) +
               fletcher32_of(entry->basis.position);
    }

    void serialize(serializer& s, spawn_loot& loot)
    {
        serialize_resource_ptr(s, "loot_unit", loot.loot_unit);
        serialize_resource_ptr(s, "loot_name", loot.loot_name);
        serialize_with_default(s, "loot_level", loot.loot_level, u8{0});
        serialize(s, "experience_given", loot.experience_given);
        begin_object(s, "assets");
        for (std::size_t i = 0; i < loot.assets.size(); ++i)
        {
            serialize_optional_float_range(s, unit_debris_definition_detail::asset_keys[i], loot.assets[i]);
        }
        end_object(s);
    }

    u32 make_checksum(const spawn_loot& loot)
    {
        u32 checksum = make_text_checksum(loot.loot_unit.get_id().get_text()) + loot.loot_level +
                       fletcher32_of(loot.experience_given);
        for (const std::optional<float_range>& range : loot.assets)
        {
            if (range.has_value())
            {
                checksum += make_checksum(*range) + 1;
            }
        }
        return checksum;
    }

    void serialize(serializer& s, spawn_debris_definition& definition)
    {
        serialize(s, "spawn_debris_time", definition.spawn_debris_time);
        serialize_string_with_default(s, "generic_group_name", definition.generic_group_name, "");
        if (!definition.generic_group_name.empty())
        {
            begin_object(s, "generic_counts");
            serialize(s, "small_debris", definition.generic_counts[0]);
            serialize(s, "large_debris", definition.generic_counts[1]);
            end_object(s);
        }
        serialize_optional_vector(s, "custom_debris", definition.custom_debris);
        serialize_optional(s, "spawn_loot", definition.spawn_loot);
    }

    u32 make_checksum(const spawn_debris_definition& definition)
    {
        u32 checksum =
            fletcher32_of(definition.spawn_debris_time) + make_text_checksum(definition.generic_group_name) +
            make_list_checksum(definition.generic_counts,
                               [](const int_range& count) {
                                   return static_cast<u32>(count.min_value) + static_cast<u32>(count.max_value);
                               }) +
            make_list_checksum(definition.custom_debris, &make_checksum_debris_data);
        if (definition.spawn_loot.has_value())
        {
            checksum += make_checksum(*definition.spawn_loot);
        }
        return checksum;
    }

    json_schema_property make_json_schema_spawn_debris_definition()
    {
        json_schema_object counts;
        counts.add_property("small_debris", int_range::make_json_schema());
        counts.add_property("large_debris", int_range::make_json_schema());
        json_schema_object custom;
        custom.add_property("unit", json_schema_property::from_ref(make_json_schema_def_ref("unit_definition_ptr")));
        custom.add_property("basis", json_schema_property::from_ref(make_json_schema_def_ref("basis")));
        json_schema_object assets;
        for (const char* key : unit_debris_definition_detail::asset_keys)
        {
            assets.add_property(key, json_schema_property::from_items(json_schema_items::from_property(
                                         json_schema_property::from_type(json_schema_type::number))));
        }
        json_schema_object loot;
        loot.add_property_with_description_and_required(
            "loot_unit", json_schema_property::from_ref(make_json_schema_def_ref("unit_definition_ptr")), "", true);
        loot.add_property_with_description_and_required(
            "loot_name", json_schema_property::from_ref(make_json_schema_def_ref("localized_text_ptr")), "", true);
        loot.add_property("loot_level", json_schema_property::from_type(json_schema_type::integer));
        loot.add_property_with_description_and_required(
            "experience_given", json_schema_property::from_type(json_schema_type::number), "", true);
        loot.add_property_with_description_and_required("assets", json_schema_property::from_object(std::move(assets)),
                                                        "", true);

        json_schema_object object;
        object.add_property("spawn_debris_time", json_schema_property::from_type(json_schema_type::number));
        object.add_property("generic_group_name", json_schema_property::from_type(json_schema_type::string));
        object.add_property("generic_counts", json_schema_property::from_object(std::move(counts)));
        object.add_property_with_description("custom_debris",
                                             json_schema_property::from_items(json_schema_items::from_property(
                                                 json_schema_property::from_object(std::move(custom)))),
                                             "Specific debris are big pieces only meant for this unit.");
        object.add_property("spawn_loot", json_schema_property::from_object(std::move(loot)));
        return json_schema_property::from_object(std::move(object));
    }

    void validate_unit_debris_definition(validation_error_sink& errors, std::string_view context,
                                         const resource_ptr<unit_definition>& piece)
    {
        if (!check_definition_id<unit_definition>(errors, piece.get_id()))
        {
            return;
        }
        const unit_definition& definition = *piece.get();
        if (definition.debris == nullptr)
        {
            errors.add_error(fmt::format("{}:{} requires 'debris'", context, definition.get_name()));
        }
        if (definition.physics == nullptr)
        {
            errors.add_error(fmt::format("{}:{} requires 'physics'", context, definition.get_name()));
        }
    }
} // namespace velk
