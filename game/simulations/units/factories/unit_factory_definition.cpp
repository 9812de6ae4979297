#include "game/simulations/units/factories/unit_factory_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/serialization/serialize_shapes.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/abilities/ability_definition.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/unit_mutation_uniforms.h"

#include <algorithm>

namespace velk
{
    transform unit_factory_definition::get_build_point(const unit_definition& built) const
    {
        VELK_ASSERT(built.build != nullptr);
        if (built.build == nullptr || !built.build->build_point_offset.has_value())
        {
            return base_build_point;
        }
        const float3 p = base_build_point.position + *built.build->build_point_offset;
        const float3x3& b = base_build_point.rotation;
        transform result;
        result.rotation = b;
        result.position = float3{p.x * b.r0.x + p.y * b.r1.x + p.z * b.r2.x, p.x * b.r0.y + p.y * b.r1.y + p.z * b.r2.y,
                                 p.x * b.r0.z + p.y * b.r1.z + p.z * b.r2.z};
        return result;
    }

    bool unit_factory_definition::supports_build_kind(u64 uniforms_index) const
    {
        return std::any_of(build_kinds.begin(), build_kinds.end(), [uniforms_index](const unit_build_kind& kind) {
            VELK_ASSERT(kind.has_uniforms_index());
            return kind.get_uniforms_index() == uniforms_index;
        });
    }

    bool unit_factory_definition::has_build_kind(const unit_build_kind& kind) const
    {
        return std::any_of(build_kinds.begin(), build_kinds.end(),
                           [&kind](const unit_build_kind& each) { return each == kind; });
    }

    void serialize(serializer& s, unit_factory_definition& definition)
    {
        serialize_vector(s, "build_kinds", definition.build_kinds);
        detail::serialize_optional_using(s, "default_rally_point_offset", definition.default_rally_point_offset,
                                         &serialize_float3);
        serialize_optional(s, "required_mutation", definition.required_mutation);
        serialize_optional(s, "required_ability", definition.required_ability);
        serialize_float_with_default(s, "build_rate_scalar", definition.build_rate_scalar, 1.f);
        serialize_bool_with_default(s, "will_spawn_units_in_hyperspace", definition.will_spawn_units_in_hyperspace,
                                    false);
        if (definition.will_spawn_units_in_hyperspace)
        {
            serialize(s, "spawn_units_in_hyperspace_delay_duration",
                      definition.spawn_units_in_hyperspace_delay_duration);
        }
        else
        {
            detail::serialize_with_default_using(s, "base_build_point", definition.base_build_point, transform{},
                                                 &serialize_transform);
        }
    }

    u32 make_checksum(const unit_factory_definition& definition)
    {
        u32 checksum = make_list_checksum(definition.build_kinds, [](const unit_build_kind& kind) {
            return make_text_checksum(kind.get_name().get_text());
        });
        if (definition.default_rally_point_offset.has_value())
        {
            checksum += fletcher32_of(*definition.default_rally_point_offset);
        }
        if (definition.required_mutation.has_value())
        {
            checksum += make_text_checksum(definition.required_mutation->get_text());
        }
        if (definition.required_ability.has_value())
        {
            checksum += make_text_checksum(definition.required_ability->get_id().get_text());
        }
        return checksum + fletcher32_of(definition.build_rate_scalar) +
               (definition.will_spawn_units_in_hyperspace ? 1u : 0u) +
               fletcher32_of(definition.spawn_units_in_hyperspace_delay_duration) +
               fletcher32_of(definition.base_build_point.rotation) +
               fletcher32_of(definition.base_build_point.position);
    }

    json_schema_property make_json_schema_unit_factory_definition()
    {
        const auto make_if = [](bool value) {
            json_schema_object object;
            object.add_property_with_description_and_required(
                "will_spawn_units_in_hyperspace", json_schema_property::from_const(json_schema_const::from_bool(value)),
                "", true);
            return object;
        };
        json_schema_object object;
        object.add_property_with_description_and_required(
            "build_kinds",
            json_schema_property::from_items(
                json_schema_items::from_property(json_schema_property::from_type(json_schema_type::string))),
            "", true);
        object.add_property("default_rally_point_offset",
                            json_schema_property::from_items(json_schema_items::from_property(
                                json_schema_property::from_type(json_schema_type::number))));
        object.add_property("required_mutation", json_schema_property::from_type(json_schema_type::string));
        object.add_property("required_ability", json_schema_property::from_type(json_schema_type::string));
        object.add_property("build_rate_scalar", json_schema_property::from_type(json_schema_type::number));
        object.add_property("will_spawn_units_in_hyperspace",
                            json_schema_property::from_type(json_schema_type::boolean));
        json_schema_object hyperspace_then;
        hyperspace_then.add_property("spawn_units_in_hyperspace_delay_duration",
                                     json_schema_property::from_type(json_schema_type::number));
        json_schema_object hyperspace_clause;
        hyperspace_clause.make_if_then(make_if(true), std::move(hyperspace_then));
        object.add_all_of(std::move(hyperspace_clause));
        json_schema_object build_point_then;
        build_point_then.add_property_with_description_and_required(
            "base_build_point", json_schema_property::from_ref(make_json_schema_def_ref("basis")), "", true);
        json_schema_object build_point_clause;
        build_point_clause.make_if_then(make_if(false), std::move(build_point_then));
        object.add_all_of(std::move(build_point_clause));
        return json_schema_property::from_object(std::move(object));
    }

    void validate_unit_factory_definition(const unit_factory_definition& definition, validation_error_sink& errors,
                                          const unit_mutation_uniforms* mutations)
    {
        check_greater_than_zero(errors, "build_kinds.size", static_cast<i64>(definition.build_kinds.size()));
        if (definition.required_mutation.has_value() && mutations != nullptr)
        {
            validate_uniform_mutation(errors, *mutations, "required_mutation",
                                      definition.required_mutation->get_text());
        }
        if (definition.required_ability.has_value())
        {
            check_definition_id<ability_definition>(errors, definition.required_ability->get_id());
        }
        check_greater_than_zero(errors, "build_rate_scalar", definition.build_rate_scalar);
        check_non_negative(errors, "spawn_units_in_hyperspace_delay_duration",
                           definition.spawn_units_in_hyperspace_delay_duration);
    }
} // namespace velk
