#include "game/simulations/weapons/unit_weapon_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_angle.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/strings/to_string.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/weapons/weapon_definition.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>

#include <cmath>

namespace velk
{
    namespace unit_weapon_definition_detail
    {
        constexpr f32 pi = 3.1415927f;
        constexpr f32 two_pi = 6.2831855f;

        f32 wrap_angle(f32 a)
        {
            if (a > pi)
            {
                return a - two_pi;
            }
            if (a < -pi)
            {
                return a + two_pi;
            }
            return a;
        }

        // The inverse by the adjugate; a singular matrix asserts and gives the identity.
        float3x3 invert(const float3x3& m)
        {
            const f32 determinant = m.get_determinant();
            if (!VELK_CHECK(std::fabs(determinant) > 1e-7f))
            {
                return float3x3::identity();
            }
            const f32 f = 1.f / determinant;
            float3x3 result;
            result.r0 = {(m.r1.y * m.r2.z - m.r1.z * m.r2.y) * f, (m.r0.z * m.r2.y - m.r0.y * m.r2.z) * f,
                         (m.r0.y * m.r1.z - m.r0.z * m.r1.y) * f};
            result.r1 = {(m.r1.z * m.r2.x - m.r1.x * m.r2.z) * f, (m.r0.x * m.r2.z - m.r0.z * m.r2.x) * f,
                         (m.r0.z * m.r1.x - m.r0.x * m.r1.z) * f};
            result.r2 = {(m.r1.x * m.r2.y - m.r1.y * m.r2.x) * f, (m.r0.y * m.r2.x - m.r0.x * m.r2.y) * f,
                         (m.r0.x * m.r1.y - m.r0.y * m.r1.x) * f};
            return result;
        }

        json_schema_property make_float3_ref()
        {
            return json_schema_property::from_ref(make_json_schema_def_ref("float3"));
        }
    } // namespace unit_weapon_definition_detail

    void weapon_arc_definition::update_center_and_half_width()
    {
        half_width = (max_angle.radians - min_angle.radians) * 0.5f;
        center = min_angle.radians + half_width;
    }

    void serialize(serializer& s, weapon_arc_definition& arc)
    {
        serialize_angle_degrees(s, "min_angle", arc.min_angle);
        serialize_angle_degrees(s, "max_angle", arc.max_angle);
        detail::serialize_optional_using(s, "initial_angle", arc.initial_angle, &serialize_angle_degrees);
        if (s.is_reading())
        {
            arc.update_center_and_half_width();
        }
    }

    u32 make_checksum(const weapon_arc_definition& arc)
    {
        const f32 initial = arc.initial_angle.has_value() ? arc.initial_angle->radians : 0.f;
        return fletcher32_of(arc.min_angle.radians) + fletcher32_of(arc.max_angle.radians) + fletcher32_of(initial) +
               fletcher32_of(arc.center) + fletcher32_of(arc.half_width);
    }

    json_schema_property make_json_schema_weapon_arc_definition()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "min_angle", json_schema_property::from_type(json_schema_type::number), "", true);
        object.add_property_with_description_and_required(
            "max_angle", json_schema_property::from_type(json_schema_type::number), "", true);
        object.add_property("initial_angle", json_schema_property::from_type(json_schema_type::number));
        return json_schema_property::from_object(std::move(object));
    }

    void validate_weapon_arc_definition(const weapon_arc_definition& arc, std::string_view key,
                                        validation_error_sink& errors)
    {
        const f32 min = arc.min_angle.degrees;
        const f32 max = arc.max_angle.degrees;
        if (!(min >= -360.f && min <= 360.f))
        {
            errors.add_error(fmt::format("{}.min_angle {} is not within [-360, 360]", key, min));
        }
        if (!(max >= -360.f && max <= 360.f))
        {
            errors.add_error(fmt::format("{}.max_angle {} is not within [-360, 360]", key, max));
        }
        if (std::fabs(min) + std::fabs(max) > 360.f)
        {
            errors.add_error(fmt::format("{} min_angle {} + max_angle {} is not <= 360", key, min, max));
        }
        if (max < min)
        {
            errors.add_error(fmt::format("{}.min_angle({}) must be <= max_angle({})", key, min, max));
        }
        if (arc.initial_angle.has_value() && std::fabs(unit_weapon_definition_detail::wrap_angle(
                                                 arc.initial_angle->radians - arc.center)) > arc.half_width + 0.01f)
        {
            errors.add_error(fmt::format("{}.initial_angle is not within arc", key));
        }
    }

    void unit_weapon_definition::update_basis()
    {
        if (length(forward) > float3::min_normalize_length && length(up) > float3::min_normalize_length)
        {
            basis =
                float3x3::make_rotation_forward_up(forward.get_normalized_or_x_axis(), up.get_normalized_or_x_axis());
            inverse_basis = unit_weapon_definition_detail::invert(basis);
        }
    }

    void serialize(serializer& s, unit_weapon_definition& mount)
    {
        serialize_resource_ptr(s, "weapon", mount.weapon);
        serialize_with_default(s, "min_required_stage_index", mount.min_required_stage_index, named_integral<u8>{});
        serialize_resource_ptr_with_default(s, "required_unit_item", mount.required_unit_item, "");
        serialize(s, "required_research_prerequisites", mount.required_research_prerequisites);
        serialize(s, "mesh_point", mount.mesh_point);
        serialize_float3(s, "weapon_position", mount.weapon_position);
        serialize_optional_vector(s, "non_turret_muzzle_positions", mount.non_turret_muzzle_positions);
        serialize_float3(s, "forward", mount.forward);
        serialize_float3(s, "up", mount.up);
        serialize_object(s, "yaw_arc", mount.yaw_arc);
        serialize_object(s, "pitch_arc", mount.pitch_arc);
        if (s.is_reading())
        {
            mount.update_basis();
        }
    }

    u32 make_checksum(const unit_weapon_definition& mount)
    {
        return make_text_checksum(mount.weapon.get_id().get_text()) + mount.min_required_stage_index.raw_value() +
               make_text_checksum(mount.required_unit_item.get_id().get_text()) +
               make_checksum(mount.required_research_prerequisites) + fletcher32_of(mount.weapon_position) +
               make_list_checksum(mount.non_turret_muzzle_positions,
                                  [](const float3& position) { return fletcher32_of(position); }) +
               fletcher32_of(mount.forward) + fletcher32_of(mount.up) + fletcher32_of(mount.basis) +
               fletcher32_of(mount.inverse_basis) + make_checksum(mount.yaw_arc) + make_checksum(mount.pitch_arc);
    }

    json_schema_property make_json_schema_unit_weapon_definition()
    {
        using unit_weapon_definition_detail::make_float3_ref;
        const auto arc_ref = [] {
            return json_schema_property::from_ref(make_json_schema_def_ref("weapon_arc_definition"));
        };
        json_schema_object object;
        object.add_property_with_description_and_required(
            "weapon", json_schema_property::from_type(json_schema_type::string), "", true);
        object.add_property("min_required_stage_index", json_schema_property::from_type(json_schema_type::integer));
        object.add_property("required_unit_item",
                            json_schema_property::from_ref(make_json_schema_def_ref("unit_item_definition_ptr")));
        object.add_property("required_research_prerequisites", make_json_schema_research_prerequisites());
        object.add_property_with_description_and_required(
            "mesh_point", json_schema_property::from_type(json_schema_type::string), "", true);
        object.add_property_with_description_and_required("weapon_position", make_float3_ref(), "", true);
        object.add_property("non_turret_muzzle_positions",
                            json_schema_property::from_items(json_schema_items::from_property(make_float3_ref())));
        object.add_property_with_description_and_required("forward", make_float3_ref(), "", true);
        object.add_property_with_description_and_required("up", make_float3_ref(), "", true);
        object.add_property_with_description_and_required("yaw_arc", arc_ref(), "", true);
        object.add_property_with_description_and_required("pitch_arc", arc_ref(), "", true);
        return json_schema_property::from_object(std::move(object));
    }

    void validate_unit_weapon_definition(const unit_weapon_definition& mount, validation_error_sink& errors,
                                         const unit_definition& definition)
    {
        check_definition_id<weapon_definition>(errors, mount.weapon.get_id());
        validate_weapon_arc_definition(mount.yaw_arc, "yaw_arc", errors);
        validate_weapon_arc_definition(mount.pitch_arc, "pitch_arc", errors);
        if (!(length(mount.forward) > float3::min_normalize_length))
        {
            errors.add_error(
                fmt::format("could not normalize forward : {}", mount.forward.to_string(to_string_params{})));
        }
        if (!(length(mount.up) > float3::min_normalize_length))
        {
            errors.add_error(fmt::format("could not normalize up : {}", mount.up.to_string(to_string_params{})));
        }
        if (mount.min_required_stage_index.has_value() &&
            mount.min_required_stage_index.raw_value() >= definition.stages.stages.size())
        {
            errors.add_error("min_required_stage_index out of bounds");
        }
        if (mount.required_unit_item.has_id())
        {
            check_definition_id<unit_item_definition>(errors, mount.required_unit_item.get_id());
            if (definition.items == nullptr)
            {
                errors.add_error("required_unit_item can only be used on a unit that supports having items");
            }
        }
        mount.required_research_prerequisites.validate(errors);
    }
} // namespace velk
