#include "game/simulations/planets/planet_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/units/skins/unit_skin_definition.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer& s, asteroid_tier_count& entry)
    {
        serialize(s, "tier", entry.tier);
        serialize(s, "count", entry.count);
    }

    void serialize(serializer& s, asteroid_group& group)
    {
        serialize_vector(s, "tiers", group.tiers);
    }

    void serialize(serializer& s, destroyed_planet_definition& definition)
    {
        serialize_resource_ptr(s, "skin", definition.skin);
        serialize_object(s, "stripped_assets", definition.stripped_assets);
        serialize_inplace_vector(s, "stripped_exotics", definition.stripped_exotics);
    }

    json_schema_property make_json_schema_destroyed_planet_definition()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "skin", json_schema_property::from_ref(make_json_schema_def_ref("unit_skin_definition_ptr")), "", true);
        object.add_property_with_description_and_required(
            "stripped_assets", json_schema_property::from_ref(make_json_schema_def_ref("asset_values")), "", true);
        object.add_property_with_description_and_required(
            "stripped_exotics",
            json_schema_property::from_items(json_schema_items::from_property(
                json_schema_property::from_ref(make_json_schema_def_ref("exotic_type_count")))),
            "", true);
        return json_schema_property::from_object(std::move(object));
    }

    std::array<const asteroid_group*, 4> planet_definition::get_asteroid_groups() const
    {
        return {&non_random_metal_asteroids, &non_random_crystal_asteroids, &random_metal_asteroids,
                &random_crystal_asteroids};
    }

    void serialize(serializer& s, planet_definition& definition)
    {
        serialize(s, "planet_type", definition.planet_type);
        serialize(s, "build_distance_from_inner_move_radius", definition.build_distance_from_inner_move_radius);
        serialize_object(s, "non_random_metal_asteroids", definition.non_random_metal_asteroids);
        serialize_object(s, "non_random_crystal_asteroids", definition.non_random_crystal_asteroids);
        serialize_object(s, "random_metal_asteroids", definition.random_metal_asteroids);
        serialize_object(s, "random_crystal_asteroids", definition.random_crystal_asteroids);
        serialize_optional(s, "destroyed_planet", definition.destroyed_planet);
    }

    u32 make_checksum(const planet_definition& definition)
    {
        u32 checksum = make_text_checksum(definition.planet_type.get_name().get_text()) +
                       fletcher32_of(definition.build_distance_from_inner_move_radius);
        for (const asteroid_group* group : definition.get_asteroid_groups())
        {
            checksum += make_list_checksum(group->tiers, [](const asteroid_tier_count& entry) {
                return static_cast<u32>(entry.tier) + static_cast<u32>(entry.count.min_value) +
                       static_cast<u32>(entry.count.max_value);
            });
        }
        if (definition.destroyed_planet.has_value())
        {
            const destroyed_planet_definition& destroyed = *definition.destroyed_planet;
            checksum += make_text_checksum(destroyed.skin.get_id().get_text()) +
                        make_checksum_asset_values(destroyed.stripped_assets) +
                        make_list_checksum(destroyed.stripped_exotics,
                                           [](const exotic_type_count& entry) { return make_checksum(entry); });
        }
        return checksum;
    }

    json_schema_property make_json_schema_planet_definition()
    {
        const auto make_group = [] {
            json_schema_object tier;
            tier.add_property_with_description("tier", json_schema_property::from_type(json_schema_type::integer),
                                               "binding to specific asteroid type in planet.uniforms");
            tier.add_property_with_description(
                "count", json_schema_property::from_items(json_schema_items::make_int2()), "how many asteroids?");
            json_schema_object group;
            group.add_property("tiers", json_schema_property::from_items(json_schema_items::from_property(
                                            json_schema_property::from_object(std::move(tier)))));
            return json_schema_property::from_object(std::move(group));
        };
        const std::string non_random = "asteroids spawned with no randomness (typically home planets)";
        const std::string random = "asteroids spawned with randomness";
        json_schema_object object;
        object.add_property_with_description_and_required(
            "planet_type", json_schema_property::from_type(json_schema_type::string), "", true);
        object.add_property_with_description_and_required("build_distance_from_inner_move_radius",
                                                          json_schema_property::from_type(json_schema_type::number), "",
                                                          true);
        object.add_property_with_description_and_required("non_random_metal_asteroids", make_group(), non_random, true);
        object.add_property_with_description_and_required("non_random_crystal_asteroids", make_group(), non_random,
                                                          true);
        object.add_property_with_description_and_required("random_metal_asteroids", make_group(), random, true);
        object.add_property_with_description_and_required("random_crystal_asteroids", make_group(), random, true);
        object.add_property("destroyed_planet",
                            json_schema_property::from_ref(make_json_schema_def_ref("destroyed_planet_definition")));
        return json_schema_property::from_object(std::move(object));
    }

    void validate_asteroid_tier_counts(const planet_definition& definition, validation_error_sink& errors)
    {
        for (const asteroid_group* group : definition.get_asteroid_groups())
        {
            for (const asteroid_tier_count& entry : group->tiers)
            {
                check_non_negative(errors, "count", static_cast<i64>(entry.count.min_value));
            }
        }
    }
} // namespace velk
