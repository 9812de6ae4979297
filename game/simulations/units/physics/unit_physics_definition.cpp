#include "game/simulations/units/physics/unit_physics_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_angle.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"

#include <fmt/format.h>

namespace velk
{
    void unit_physics_definition::update_from_spatial_radius(f32 radius)
    {
        arrival_tolerance = arrival_tolerance_spatial_radius_scalar * radius;
        strafe_max_linear_distance = strafe_max_linear_distance_spatial_radius_scalar * radius;
    }

    void serialize(serializer& s, unit_physics_definition& definition)
    {
        const unit_physics_definition defaults;
        serialize_bool_with_default(s, "can_move_linear", definition.can_move_linear, false);
        if (definition.can_move_linear)
        {
            serialize_float_with_default(s, "max_linear_speed", definition.max_linear_speed, defaults.max_linear_speed);
            serialize_float_with_default(s, "time_to_max_linear_speed", definition.time_to_max_linear_speed,
                                         defaults.time_to_max_linear_speed);
            serialize_float_with_default(s, "arrival_tolerance_spatial_radius_scalar",
                                         definition.arrival_tolerance_spatial_radius_scalar,
                                         defaults.arrival_tolerance_spatial_radius_scalar);
            serialize_with_default(s, "death_linear_speed_range", definition.death_linear_speed_range, float_range{});
        }
        serialize_bool_with_default(s, "can_move_angular", definition.can_move_angular, false);
        if (definition.can_move_angular)
        {
            serialize_angle_degrees_with_default(s, "max_angular_speed", definition.max_angular_speed,
                                                 defaults.max_angular_speed);
            serialize_float_with_default(s, "time_to_max_angular_speed", definition.time_to_max_angular_speed,
                                         defaults.time_to_max_angular_speed);
            serialize_angle_degrees_with_default(s, "max_bank_angle", definition.max_bank_angle, angle{});
        }
        serialize_with_default(s, "death_angular_speed_range", definition.death_angular_speed_range, float_range{});
        if (definition.can_move_linear && definition.can_move_angular)
        {
            serialize_angle_degrees_with_default(s, "linear_acceleration_angle", definition.linear_acceleration_angle,
                                                 defaults.linear_acceleration_angle);
            serialize_float_with_default(s, "linear_speed_floor_to_brake_for_turn",
                                         definition.linear_speed_floor_to_brake_for_turn, 0.f);
        }
        serialize_bool_with_default(s, "can_strafe_linear", definition.can_strafe_linear, false);
        if (definition.can_strafe_linear)
        {
            serialize_float_with_default(s, "strafe_max_linear_speed", definition.strafe_max_linear_speed, 0.f);
            serialize_float_with_default(s, "time_to_strafe_max_linear_speed",
                                         definition.time_to_strafe_max_linear_speed, 0.f);
            serialize_float_with_default(s, "strafe_max_linear_distance_spatial_radius_scalar",
                                         definition.strafe_max_linear_distance_spatial_radius_scalar, 0.f);
            serialize_angle_degrees_with_default(s, "strafe_start_angle", definition.strafe_start_angle, angle{});
            serialize_angle_degrees_with_default(s, "strafe_stop_angle", definition.strafe_stop_angle, angle{});
            serialize_angle_degrees_with_default(s, "strafe_speed_start_angle", definition.strafe_speed_start_angle,
                                                 angle{});
            serialize_angle_degrees_with_default(s, "strafe_max_start_turning_angle",
                                                 definition.strafe_max_start_turning_angle, angle{});
        }
        serialize_bool_with_default(s, "disable_goal_tracking_on_death", definition.disable_goal_tracking_on_death,
                                    true);
        serialize_bool_with_default(s, "do_ray_checking_for_reach_or_pass_goal_position",
                                    definition.do_ray_checking_for_reach_or_pass_goal_position, false);
    }

    u32 make_checksum(const unit_physics_definition& definition)
    {
        const auto flag = [](bool value) { return value ? 1u : 0u; };
        return flag(definition.can_move_linear) + fletcher32_of(definition.max_linear_speed) +
               fletcher32_of(definition.time_to_max_linear_speed) +
               fletcher32_of(definition.arrival_tolerance_spatial_radius_scalar) +
               fletcher32_of(definition.arrival_tolerance) + flag(definition.can_move_angular) +
               fletcher32_of(definition.max_angular_speed.radians) +
               fletcher32_of(definition.time_to_max_angular_speed) + fletcher32_of(definition.max_bank_angle.radians) +
               fletcher32_of(definition.linear_acceleration_angle.radians) +
               fletcher32_of(definition.linear_speed_floor_to_brake_for_turn) + flag(definition.can_strafe_linear) +
               fletcher32_of(definition.strafe_max_linear_speed) +
               fletcher32_of(definition.time_to_strafe_max_linear_speed) +
               fletcher32_of(definition.strafe_max_linear_distance_spatial_radius_scalar) +
               fletcher32_of(definition.strafe_max_linear_distance) +
               fletcher32_of(definition.strafe_start_angle.radians) +
               fletcher32_of(definition.strafe_stop_angle.radians) +
               fletcher32_of(definition.strafe_speed_start_angle.radians) +
               fletcher32_of(definition.strafe_max_start_turning_angle.radians) +
               make_checksum(definition.death_linear_speed_range) +
               make_checksum(definition.death_angular_speed_range) + flag(definition.disable_goal_tracking_on_death) +
               flag(definition.do_ray_checking_for_reach_or_pass_goal_position);
    }

    json_schema_property make_json_schema_unit_physics_definition()
    {
        const auto boolean = [] { return json_schema_property::from_type(json_schema_type::boolean); };
        // One if / then clause: when the switches are true, the keys are numbers (ranges: number pairs).
        const auto make_clause = [](std::initializer_list<const char*> switches,
                                    std::initializer_list<std::pair<const char*, bool>> keys) {
            json_schema_object if_object;
            for (const char* flag : switches)
            {
                if_object.add_property_with_description_and_required(
                    flag, json_schema_property::from_const(json_schema_const::from_bool(true)), "", true);
            }
            json_schema_object then_object;
            for (const auto& [key, is_range] : keys)
            {
                then_object.add_property_with_description(
                    key,
                    is_range ? float_range::make_json_schema()
                             : json_schema_property::from_type(json_schema_type::number),
                    "");
            }
            json_schema_object clause;
            clause.make_if_then(std::move(if_object), std::move(then_object));
            return clause;
        };
        json_schema_object object;
        object.add_property("can_move_linear", boolean());
        object.add_property("can_move_angular", boolean());
        object.add_property("can_strafe_linear", boolean());
        object.add_property("death_angular_speed_range", float_range::make_json_schema());
        object.add_property("disable_goal_tracking_on_death", boolean());
        object.add_property("do_ray_checking_for_reach_or_pass_goal_position", boolean());
        object.add_all_of(make_clause({"can_move_linear"}, {{"max_linear_speed", false},
                                                            {"time_to_max_linear_speed", false},
                                                            {"arrival_tolerance_spatial_radius_scalar", false},
                                                            {"death_linear_speed_range", true}}));
        object.add_all_of(make_clause(
            {"can_move_angular"},
            {{"max_angular_speed", false}, {"time_to_max_angular_speed", false}, {"max_bank_angle", false}}));
        object.add_all_of(
            make_clause({"can_move_linear", "can_move_angular"},
                        {{"linear_acceleration_angle", false}, {"linear_speed_floor_to_brake_for_turn", false}}));
        object.add_all_of(
            make_clause({"can_strafe_linear"}, {{"strafe_max_linear_speed", false},
                                                {"time_to_strafe_max_linear_speed", false},
                                                {"strafe_max_linear_distance_spatial_radius_scalar", false},
                                                {"strafe_start_angle", false},
                                                {"strafe_stop_angle", false},
                                                {"strafe_speed_start_angle", false},
                                                {"strafe_max_start_turning_angle", false}}));
        return json_schema_property::from_object(std::move(object));
    }

    void validate_unit_physics_definition(const unit_physics_definition& definition, validation_error_sink& errors)
    {
        const f32 minimum_time = unit_physics_definition::minimum_time_to_max_speed;
        if (definition.can_move_linear)
        {
            check_greater_than_zero(errors, "arrival_tolerance_spatial_radius_scalar",
                                    definition.arrival_tolerance_spatial_radius_scalar);
            check_greater_than_zero(errors, "max_linear_speed", definition.max_linear_speed);
            if (!(definition.time_to_max_linear_speed >= minimum_time))
            {
                errors.add_error(fmt::format("time_to_max_linear_speed '{}' must be >= '{}'.",
                                             definition.time_to_max_linear_speed, minimum_time));
            }
            if (!definition.can_move_angular)
            {
                errors.add_error("can_move_angular must be true if can_move_linear is true");
            }
        }
        if (definition.can_move_angular)
        {
            check_greater_than(errors, "max_angular_speed", definition.max_angular_speed.degrees, 0.f);
            if (!(definition.time_to_max_angular_speed >= minimum_time))
            {
                errors.add_error(fmt::format("time_to_max_angular_speed '{}' must be >= '{}'.",
                                             definition.time_to_max_angular_speed, minimum_time));
            }
        }
        if (definition.can_move_linear && definition.can_move_angular)
        {
            if (!(definition.linear_acceleration_angle.degrees >= 1.f))
            {
                errors.add_error(fmt::format(
                    "linear_acceleration_angle '{}' must be >= '{}' if can_move_linear and can_move_angular are true.",
                    definition.linear_acceleration_angle.degrees, 1));
            }
            check_non_negative(errors, "linear_speed_floor_to_brake_for_turn",
                               definition.linear_speed_floor_to_brake_for_turn);
        }
        if (definition.can_strafe_linear)
        {
            check_greater_than_zero(errors, "strafe_max_linear_distance_spatial_radius_scalar",
                                    definition.strafe_max_linear_distance_spatial_radius_scalar);
            check_greater_than_zero(errors, "strafe_max_linear_speed", definition.strafe_max_linear_speed);
            if (!(definition.time_to_strafe_max_linear_speed >= minimum_time))
            {
                errors.add_error(fmt::format("time_to_strafe_max_linear_speed '{}' must be >= '{}'.",
                                             definition.time_to_strafe_max_linear_speed, minimum_time));
            }
            if (!definition.can_move_linear)
            {
                errors.add_error("can_move_linear must be true if can_strafe_linear is true");
            }
        }
    }
} // namespace velk
