#include "game/simulations/units/physics/unit_physics_move_limits.h"

#include "engine/math/angle.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/physics/unit_physics_definition.h"

#include <algorithm>

namespace velk
{
    f32 get_modifier_scalar_factor(f32 scalar)
    {
        return scalar >= 0.f ? 1.f + scalar : 1.f / (1.f - scalar);
    }

    f32 apply_modifier_values(f32 base, const modifier_values& modifier)
    {
        return std::max((base + modifier.additive) * get_modifier_scalar_factor(modifier.scalar), 0.f);
    }

    void unit_physics_move_limits::update_from_definition(const simulation& simulation,
                                                          const unit_physics_definition& definition,
                                                          const unit_physics_modifiers& modifiers,
                                                          const unit_physics_move_limits_scalars& scalars,
                                                          std::optional<f32> formation_speed, bool is_building)
    {
        update_from_definition(simulation.get_options().get(simulation_float_option::max_linear_speed_scalar),
                               definition, modifiers, scalars, formation_speed, is_building);
    }

    void unit_physics_move_limits::update_from_definition(f32 game_speed_scalar,
                                                          const unit_physics_definition& definition,
                                                          const unit_physics_modifiers& modifiers,
                                                          const unit_physics_move_limits_scalars& scalars,
                                                          std::optional<f32> formation_speed, bool is_building)
    {
        const f32 minimum_time = unit_physics_definition::minimum_time_to_max_speed;
        f32 linear_speed = 0.f;
        if (!is_building)
        {
            linear_speed = formation_speed.has_value()
                               ? *formation_speed
                               : apply_modifier_values(definition.max_linear_speed, modifiers.max_linear_speed) *
                                     game_speed_scalar;
        }
        const f32 base_acceleration =
            linear_speed > 0.f ? linear_speed / std::max(definition.time_to_max_linear_speed, minimum_time) : 0.f;
        const f32 linear_acceleration = apply_modifier_values(base_acceleration, modifiers.max_linear_acceleration);
        max_linear_speed = linear_speed * scalars.max_linear_speed_scalar;
        max_linear_acceleration = linear_acceleration * scalars.max_linear_acceleration_scalar;
        max_linear_deceleration = 10.f * linear_acceleration * scalars.max_linear_deceleration_scalar;

        const f32 angular_speed =
            is_building ? 0.f
                        : apply_modifier_values(definition.max_angular_speed.radians, modifiers.max_angular_speed);
        // The angular-speed modifier also shapes the angular acceleration.
        const f32 angular_acceleration =
            angular_speed > 0.f
                ? std::max((modifiers.max_angular_speed.additive +
                            angular_speed / std::max(definition.time_to_max_angular_speed, minimum_time)) *
                               get_modifier_scalar_factor(modifiers.max_angular_speed.scalar),
                           0.f)
                : 0.f;
        max_angular_speed = angular_speed * scalars.max_angular_speed_scalar;
        max_angular_acceleration = angular_acceleration * scalars.max_angular_acceleration_scalar;
        max_angular_deceleration = 10.f * angular_acceleration * scalars.max_angular_deceleration_scalar;

        max_bank_angle = definition.max_bank_angle.radians;
        can_strafe_linear = definition.can_strafe_linear;
        if (definition.can_strafe_linear)
        {
            f32 strafe_speed = 0.f;
            if (!is_building)
            {
                strafe_speed = apply_modifier_values(definition.strafe_max_linear_speed, modifiers.max_linear_speed);
                if (formation_speed.has_value())
                {
                    strafe_speed = std::min(strafe_speed, *formation_speed);
                }
            }
            f32 strafe_acceleration = 0.f;
            if (strafe_speed > 0.f)
            {
                VELK_ASSERT(definition.time_to_strafe_max_linear_speed >= minimum_time);
                strafe_acceleration = strafe_speed / std::max(definition.time_to_strafe_max_linear_speed, minimum_time);
            }
            strafe_max_linear_speed = strafe_speed * scalars.strafe_max_linear_speed_scalar;
            strafe_max_linear_acceleration = strafe_acceleration * scalars.strafe_max_linear_acceleration_scalar;
            strafe_max_linear_distance = definition.strafe_max_linear_distance;
            strafe_start_angle = definition.strafe_start_angle.radians;
            strafe_stop_angle = definition.strafe_stop_angle.radians;
            strafe_speed_start_angle = definition.strafe_speed_start_angle.radians;
            strafe_max_start_turning_angle = definition.strafe_max_start_turning_angle.radians;
        }
        linear_acceleration_angle = definition.linear_acceleration_angle.radians;
        linear_speed_floor_to_brake_for_turn = definition.linear_speed_floor_to_brake_for_turn;
        // Both ranges are scaled by the degree factor, the linear one too:
        // every peer's checksum depends on it.
        const auto to_radians = [](const float_range& range) {
            VELK_ASSERT(range.max_value >= range.min_value);
            float_range result;
            result.min_value = range.min_value * angle::radians_per_degree;
            result.max_value = range.max_value * angle::radians_per_degree;
            return result;
        };
        death_linear_speed_range = to_radians(definition.death_linear_speed_range);
        death_angular_speed_range = to_radians(definition.death_angular_speed_range);
        disable_goal_tracking_on_death = definition.disable_goal_tracking_on_death;
        do_ray_checking_for_reach_or_pass_goal_position = definition.do_ray_checking_for_reach_or_pass_goal_position;
    }

    namespace unit_physics_move_limits_detail
    {
        void serialize_finite_range(serializer& s, std::string_view key, float_range& range)
        {
            serialize(s, key, range);
            check_finite_after_read(s, key, range.min_value);
            check_finite_after_read(s, key, range.max_value);
        }
    } // namespace unit_physics_move_limits_detail

    void serialize(serializer& s, unit_physics_move_limits& limits)
    {
        const std::optional<f32> keep;
        const std::optional<f32> zero = 0.f;
        serialize_float_kept_when_missing(s, "max_linear_speed", limits.max_linear_speed, keep);
        serialize_float_kept_when_missing(s, "max_linear_acceleration", limits.max_linear_acceleration, keep);
        serialize_float_kept_when_missing(s, "max_linear_deceleration", limits.max_linear_deceleration, keep);
        serialize_float_kept_when_missing(s, "max_angular_speed", limits.max_angular_speed, keep);
        serialize_float_kept_when_missing(s, "max_angular_acceleration", limits.max_angular_acceleration, keep);
        serialize_float_kept_when_missing(s, "max_angular_deceleration", limits.max_angular_deceleration, keep);
        serialize_float_kept_when_missing(s, "max_bank_angle", limits.max_bank_angle, zero);
        serialize_float_kept_when_missing(s, "linear_acceleration_angle", limits.linear_acceleration_angle, zero);
        serialize_float_kept_when_missing(s, "linear_speed_floor_to_brake_for_turn",
                                          limits.linear_speed_floor_to_brake_for_turn, keep);
        serialize(s, "can_strafe_linear", limits.can_strafe_linear);
        serialize_float_kept_when_missing(s, "strafe_max_linear_speed", limits.strafe_max_linear_speed, keep);
        serialize_float_kept_when_missing(s, "strafe_max_linear_acceleration", limits.strafe_max_linear_acceleration,
                                          keep);
        serialize_float_kept_when_missing(s, "strafe_max_linear_distance", limits.strafe_max_linear_distance, keep);
        serialize_float_kept_when_missing(s, "strafe_start_angle", limits.strafe_start_angle, zero);
        serialize_float_kept_when_missing(s, "strafe_stop_angle", limits.strafe_stop_angle, zero);
        serialize_float_kept_when_missing(s, "strafe_speed_start_angle", limits.strafe_speed_start_angle, zero);
        serialize_float_kept_when_missing(s, "strafe_max_start_turning_angle", limits.strafe_max_start_turning_angle,
                                          zero);
        unit_physics_move_limits_detail::serialize_finite_range(s, "death_linear_speed_range",
                                                                limits.death_linear_speed_range);
        unit_physics_move_limits_detail::serialize_finite_range(s, "death_angular_speed_range",
                                                                limits.death_angular_speed_range);
        serialize(s, "disable_goal_tracking_on_death", limits.disable_goal_tracking_on_death);
        serialize(s, "do_ray_checking_for_reach_or_pass_goal_position",
                  limits.do_ray_checking_for_reach_or_pass_goal_position);
    }

    u32 make_checksum(const unit_physics_move_limits& limits)
    {
        const auto flag = [](bool value) { return value ? 1u : 0u; };
        return fletcher32_of(limits.max_linear_speed) + fletcher32_of(limits.max_linear_acceleration) +
               fletcher32_of(limits.max_linear_deceleration) + fletcher32_of(limits.max_angular_speed) +
               fletcher32_of(limits.max_angular_acceleration) + fletcher32_of(limits.max_angular_deceleration) +
               fletcher32_of(limits.max_bank_angle) + fletcher32_of(limits.linear_acceleration_angle) +
               fletcher32_of(limits.linear_speed_floor_to_brake_for_turn) + flag(limits.can_strafe_linear) +
               fletcher32_of(limits.strafe_max_linear_speed) + fletcher32_of(limits.strafe_max_linear_acceleration) +
               fletcher32_of(limits.strafe_max_linear_distance) + fletcher32_of(limits.strafe_start_angle) +
               fletcher32_of(limits.strafe_stop_angle) + fletcher32_of(limits.strafe_speed_start_angle) +
               fletcher32_of(limits.strafe_max_start_turning_angle) + make_checksum(limits.death_linear_speed_range) +
               make_checksum(limits.death_angular_speed_range) + flag(limits.disable_goal_tracking_on_death) +
               flag(limits.do_ray_checking_for_reach_or_pass_goal_position);
    }

    namespace unit_physics_move_limits_detail
    {
        void serialize_modifier_pair(serializer& s, std::string_view key, modifier_values& values)
        {
            begin_object(s, key);
            serialize_finite(s, "additive", values.additive);
            serialize_finite(s, "scalar", values.scalar);
            end_object(s);
        }
    } // namespace unit_physics_move_limits_detail

    void serialize(serializer& s, unit_physics_modifiers& modifiers)
    {
        using unit_physics_move_limits_detail::serialize_modifier_pair;
        serialize_modifier_pair(s, "max_linear_speed", modifiers.max_linear_speed);
        serialize_modifier_pair(s, "max_linear_acceleration", modifiers.max_linear_acceleration);
        serialize_modifier_pair(s, "max_angular_speed", modifiers.max_angular_speed);
    }

    u32 make_checksum(const unit_physics_modifiers& modifiers)
    {
        u32 checksum = 0;
        for (const modifier_values* each :
             {&modifiers.max_linear_speed, &modifiers.max_linear_acceleration, &modifiers.max_angular_speed})
        {
            checksum += fletcher32_of(each->additive) + fletcher32_of(each->scalar);
        }
        return checksum;
    }
} // namespace velk
