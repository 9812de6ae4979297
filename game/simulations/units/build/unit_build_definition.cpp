#include "game/simulations/units/build/unit_build_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>

#include <cmath>

namespace velk
{
    namespace unit_build_definition_detail
    {
        constexpr std::array<const char*, 3> relationship_keys = {"friendly", "enemy", "neutral"};

        using scalar_lists = std::array<std::vector<self_build_time_gravity_well_scalar>, 3>;

        void serialize_scalar_lists(serializer& s, std::string_view key, scalar_lists& lists)
        {
            begin_object(s, key);
            for (std::size_t i = 0; i < lists.size(); ++i)
            {
                serialize_optional_vector(s, relationship_keys[i], lists[i]);
            }
            end_object(s);
        }

        u32 make_scalar_checksum(const self_build_time_gravity_well_scalar& scalar)
        {
            return fletcher32_of(scalar.value) + make_checksum(scalar.prerequisites);
        }
    } // namespace unit_build_definition_detail

    void serialize(serializer& s, self_build_time_gravity_well_scalar& scalar)
    {
        serialize(s, "value", scalar.value);
        serialize(s, "prerequisites", scalar.prerequisites);
    }

    void serialize(serializer& s, unit_build_definition& definition)
    {
        serialize(s, "build_time", definition.build_time);
        serialize_object(s, "price", definition.price);
        serialize_optional_inplace_vector(s, "exotic_price", definition.exotic_price);
        serialize(s, "prerequisites", definition.prerequisites);
        serialize(s, "build_kind", definition.build_kind);
        serialize_i32_with_default(s, "supply_cost", definition.supply_cost, 0);
        serialize_optional_float(s, "build_radius", definition.build_radius);
        detail::serialize_optional_using(s, "build_point_offset", definition.build_point_offset, &serialize_float3);
        detail::serialize_optional_using(s, "self_build_time_gravity_well_scalars",
                                         definition.self_build_time_gravity_well_scalars,
                                         &unit_build_definition_detail::serialize_scalar_lists);
        serialize_bool_with_default(s, "auto_cast_instead_of_rally_when_built",
                                    definition.auto_cast_instead_of_rally_when_built, false);
        serialize_bool_with_default(s, "can_update_build_progress_by_default",
                                    definition.can_update_build_progress_by_default, false);
        detail::serialize_with_default_using(
            s, "build_group_id", definition.build_group_id, hashed_string{},
            [](serializer& s, std::string_view key, hashed_string& id) { serialize(s, key, id); });
    }

    u32 make_checksum(const unit_build_definition& definition)
    {
        u32 checksum = fletcher32_of(definition.build_time) + make_checksum_asset_values(definition.price) +
                       make_list_checksum(definition.exotic_price,
                                          [](const exotic_type_count& entry) { return make_checksum(entry); }) +
                       make_checksum(definition.prerequisites) +
                       make_text_checksum(definition.build_kind.get_name().get_text()) +
                       static_cast<u32>(definition.supply_cost);
        if (definition.build_radius.has_value())
        {
            checksum += fletcher32_of(*definition.build_radius) + 1;
        }
        if (definition.build_point_offset.has_value())
        {
            checksum += fletcher32_of(*definition.build_point_offset);
        }
        if (definition.self_build_time_gravity_well_scalars.has_value())
        {
            checksum += make_list_checksum(*definition.self_build_time_gravity_well_scalars,
                                           [](const std::vector<self_build_time_gravity_well_scalar>& list) {
                                               return make_list_checksum(
                                                   list, &unit_build_definition_detail::make_scalar_checksum);
                                           });
        }
        return checksum + (definition.auto_cast_instead_of_rally_when_built ? 1u : 0u) +
               (definition.can_update_build_progress_by_default ? 1u : 0u);
    }

    json_schema_property make_json_schema_unit_build_definition()
    {
        json_schema_object scalars;
        for (const char* key : unit_build_definition_detail::relationship_keys)
        {
            json_schema_object entry;
            entry.add_property("value", json_schema_property::from_type(json_schema_type::number));
            entry.add_property("prerequisites", make_json_schema_research_prerequisites());
            scalars.add_property(key, json_schema_property::from_items(json_schema_items::from_property(
                                          json_schema_property::from_object(std::move(entry)))));
        }

        json_schema_object object;
        object.add_property_with_description_and_required(
            "build_time", json_schema_property::from_type(json_schema_type::number), "", true);
        object.add_property_with_description_and_required(
            "price", json_schema_property::from_ref(make_json_schema_def_ref("asset_values")), "", true);
        object.add_property("exotic_price",
                            json_schema_property::from_ref(make_json_schema_def_ref("exotic_type_count_vector")));
        object.add_property("prerequisites", make_json_schema_research_prerequisites());
        object.add_property_with_description_and_required(
            "build_kind", json_schema_property::from_type(json_schema_type::string), "", true);
        object.add_property("supply_cost", json_schema_property::from_type(json_schema_type::integer));
        object.add_property("build_radius", json_schema_property::from_type(json_schema_type::number));
        object.add_property("build_point_offset", json_schema_property::from_ref(make_json_schema_def_ref("float3")));
        object.add_property("self_build_time_gravity_well_scalars",
                            json_schema_property::from_object(std::move(scalars)));
        object.add_property("auto_cast_instead_of_rally_when_built",
                            json_schema_property::from_type(json_schema_type::boolean));
        object.add_property("can_update_build_progress_by_default",
                            json_schema_property::from_type(json_schema_type::boolean));
        object.add_property("build_group_id", json_schema_property::from_type(json_schema_type::string));
        return json_schema_property::from_object(std::move(object));
    }

    void validate_unit_build_definition(const unit_build_definition& build, validation_error_sink& errors,
                                        const unit_definition& definition)
    {
        check_non_negative(errors, "build_time", build.build_time);
        check_non_negative(errors, "credits", build.price.credits);
        check_non_negative(errors, "metal", build.price.metal);
        check_non_negative(errors, "crystal", build.price.crystal);
        build.prerequisites.validate(errors);
        check_non_negative(errors, "supply_cost", static_cast<i64>(build.supply_cost));
        if (build.build_radius.has_value())
        {
            check_greater_than_zero(errors, "build_radius", *build.build_radius);
            const float3& extents = definition.spatial.box.extents;
            const f32 bounding_radius_xz = std::sqrt(extents.x * extents.x + extents.z * extents.z);
            if (!(*build.build_radius >= bounding_radius_xz))
            {
                errors.add_error(
                    fmt::format("'build_radius' must be >= `spatial.box.get_bounding_radius_xz()`. {} < {}",
                                *build.build_radius, bounding_radius_xz));
            }
        }
        if (build.self_build_time_gravity_well_scalars.has_value())
        {
            for (const auto& list : *build.self_build_time_gravity_well_scalars)
            {
                for (const self_build_time_gravity_well_scalar& scalar : list)
                {
                    scalar.prerequisites.validate(errors);
                }
            }
        }
    }
} // namespace velk
