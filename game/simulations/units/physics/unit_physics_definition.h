#pragma once

#include "engine/math/angle.h"
#include "engine/utility/float_range.h"
#include "engine/utility/integer_types.h"

namespace velk
{
    class json_schema_property;
    class serializer;
    class validation_error_sink;

    // The physics part of a unit definition: whether and how fast the unit
    // may move, turn and strafe. Speeds in units per second, times in
    // seconds; angles keep the degrees of the file beside their radians.
    struct unit_physics_definition
    {
        bool can_move_linear = false;
        f32 max_linear_speed = 1.f;
        f32 time_to_max_linear_speed = 0.015f;
        f32 arrival_tolerance_spatial_radius_scalar = 1.f;
        // The scalar times the spatial radius, set when the unit definition is read.
        f32 arrival_tolerance = 0.f;
        float_range death_linear_speed_range;
        bool can_move_angular = false;
        angle max_angular_speed = angle::from_degrees(1.f);
        f32 time_to_max_angular_speed = 0.015f;
        angle max_bank_angle;
        float_range death_angular_speed_range;
        angle linear_acceleration_angle = angle::from_degrees(1.f);
        f32 linear_speed_floor_to_brake_for_turn = 0.f;
        bool can_strafe_linear = false;
        f32 strafe_max_linear_speed = 0.f;
        f32 time_to_strafe_max_linear_speed = 0.f;
        f32 strafe_max_linear_distance_spatial_radius_scalar = 0.f;
        // The scalar times the spatial radius, set with the arrival tolerance.
        f32 strafe_max_linear_distance = 0.f;
        angle strafe_start_angle;
        angle strafe_stop_angle;
        angle strafe_speed_start_angle;
        angle strafe_max_start_turning_angle;
        bool disable_goal_tracking_on_death = true;
        bool do_ray_checking_for_reach_or_pass_goal_position = false;

        // The shortest time a speed may take to reach its maximum.
        static constexpr f32 minimum_time_to_max_speed = 0.015f;

        // Derives the arrival tolerance and the strafe distance from the unit's spatial radius.
        void update_from_spatial_radius(f32 radius);
    };

    // The keys in file order; the linear, angular and strafe keys only when
    // their switches are on; keys with a default are left out when equal to it.
    void serialize(serializer& s, unit_physics_definition& definition);
    // The plain sum of the fields' checksums in field order (floats and
    // radians by F, switches as 1 or 0, ranges by their pair checksums).
    u32 make_checksum(const unit_physics_definition& definition);
    json_schema_property make_json_schema_unit_physics_definition();
    // The speed, time and angle rules of the switches that are on.
    void validate_unit_physics_definition(const unit_physics_definition& definition, validation_error_sink& errors);
} // namespace velk
