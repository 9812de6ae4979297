#include "game/simulations/units/spatial/unit_spatial_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    namespace unit_spatial_definition_detail
    {
        void serialize_box(serializer& s, std::string_view key, bounding_box& box)
        {
            begin_object(s, key);
            serialize_float3(s, "center", box.center);
            serialize_float3(s, "extents", box.extents);
            end_object(s);
        }
    } // namespace unit_spatial_definition_detail

    void serialize(serializer& s, unit_spatial_definition& spatial)
    {
        serialize_float_with_default(s, "radius", spatial.radius, 0.f);
        serialize_float_with_default(s, "surface_radius", spatial.surface_radius, 0.f);
        serialize_float_with_default(s, "line_of_sight_radius", spatial.line_of_sight_radius, 0.f);
        detail::serialize_with_default_using(s, "box", spatial.box, bounding_box{},
                                             &unit_spatial_definition_detail::serialize_box);
        serialize_bool_with_default(s, "can_collide", spatial.can_collide, true);
        serialize_optional_i32(s, "collision_rank", spatial.collision_rank);
        serialize_bool_with_default(s, "can_displace_target_on_collision", spatial.can_displace_target_on_collision,
                                    spatial.can_collide);
        serialize_bool_with_default(s, "can_be_displaced_on_collision", spatial.can_be_displaced_on_collision,
                                    spatial.can_collide);
    }

    u32 make_checksum(const unit_spatial_definition& spatial)
    {
        u32 checksum = fletcher32_of(spatial.radius) + fletcher32_of(spatial.surface_radius) +
                       fletcher32_of(spatial.line_of_sight_radius) + fletcher32_of(spatial.box.center) +
                       fletcher32_of(spatial.box.extents) + (spatial.can_collide ? 1u : 0u);
        if (spatial.collision_rank.has_value())
        {
            checksum += static_cast<u32>(*spatial.collision_rank) + 1;
        }
        return checksum + (spatial.can_be_displaced_on_collision ? 1u : 0u) +
               (spatial.can_displace_target_on_collision ? 1u : 0u);
    }

    json_schema_property make_json_schema_unit_spatial_definition()
    {
        json_schema_object object;
        object.add_property("radius", json_schema_property::from_type(json_schema_type::number));
        object.add_property("surface_radius", json_schema_property::from_type(json_schema_type::number));
        object.add_property("line_of_sight_radius", json_schema_property::from_type(json_schema_type::number));
        object.add_property("box", make_json_schema_bounding_box());
        object.add_property("can_collide", json_schema_property::from_type(json_schema_type::boolean));
        object.add_property("collision_rank", json_schema_property::from_type(json_schema_type::integer));
        object.add_property("can_displace_target_on_collision",
                            json_schema_property::from_type(json_schema_type::boolean));
        object.add_property("can_be_displaced_on_collision",
                            json_schema_property::from_type(json_schema_type::boolean));
        return json_schema_property::from_object(std::move(object));
    }

    void validate_unit_spatial_definition(const unit_spatial_definition& spatial, validation_error_sink& errors,
                                          const unit_definition& definition)
    {
        const float3& extents = spatial.box.extents;
        check_non_negative(errors, "radius", spatial.radius);
        check_non_negative(errors, "surface_radius", spatial.surface_radius);
        check_non_negative(errors, "line_of_sight_radius", spatial.line_of_sight_radius);
        check_non_negative(errors, "box_extents.x", extents.x);
        check_non_negative(errors, "box_extents.y", extents.y);
        check_non_negative(errors, "box_extents.z", extents.z);
        if (spatial.radius > 0.f)
        {
            check_greater_than_zero(errors, "if unit has radius > 0 then box_extents.x", extents.x);
            check_greater_than_zero(errors, "if unit has radius > 0 then box_extents.y", extents.y);
            check_greater_than_zero(errors, "if unit has radius > 0 then box_extents.z", extents.z);
        }
        if (extents.x > 0.f || extents.y > 0.f || extents.z > 0.f)
        {
            check_non_negative(errors, "if unit has box.extents > 0 then radius", spatial.radius);
            check_greater_than_zero(errors, "if unit has box.extents > 0 then box_extents.x", extents.x);
            check_greater_than_zero(errors, "if unit has box.extents > 0 then box_extents.y", extents.y);
            check_greater_than_zero(errors, "if unit has box.extents > 0 then box_extents.z", extents.z);
        }
        if (spatial.can_collide)
        {
            if (spatial.can_be_displaced_on_collision && definition.physics == nullptr)
            {
                errors.add_error("units that can_be_displaced_on_collision require physics");
            }
            check_greater_than_zero(errors, "if unit can_collide then radius", spatial.radius);
            check_greater_than_zero(errors, "if unit can_collide then radius then box_extents.x", extents.x);
            check_greater_than_zero(errors, "if unit can_collide then radius then box_extents.y", extents.y);
            check_greater_than_zero(errors, "if unit can_collide then radius then box_extents.z", extents.z);
            if (spatial.collision_rank.has_value())
            {
                validate_is_true(errors,
                                 "if unit collision_rank.has_value then can_displace_target_on_collision or "
                                 "can_be_displaced_on_collision",
                                 spatial.can_displace_target_on_collision || spatial.can_be_displaced_on_collision);
            }
            else
            {
                validate_is_true(errors,
                                 "if unit can_collide and doesn't have a collision_rank then "
                                 "can_be_displaced_on_collision",
                                 spatial.can_be_displaced_on_collision);
            }
        }
        else
        {
            validate_is_false(errors, "if unit !can_collide then collision_rank.has_value",
                              spatial.collision_rank.has_value());
            validate_is_false(errors, "if unit !can_collide then can_displace_target_on_collision",
                              spatial.can_displace_target_on_collision);
            validate_is_false(errors, "if unit !can_collide then can_be_displaced_on_collision",
                              spatial.can_be_displaced_on_collision);
        }
    }
} // namespace velk
