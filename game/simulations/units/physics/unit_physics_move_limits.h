#pragma once

#include "engine/utility/float_range.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/players/modifiers/modifier_values.h"
#include "game/simulations/units/physics/unit_physics_move_limits_scalars.h"

#include <optional>

namespace velk
{
    class serializer;
    class simulation;
    struct unit_physics_definition;

    // The unit modifier totals the move limits are derived with.
    struct unit_physics_modifiers
    {
        modifier_values max_linear_speed;
        modifier_values max_linear_acceleration;
        modifier_values max_angular_speed;

        friend bool operator==(const unit_physics_modifiers&, const unit_physics_modifiers&) = default;
    };

    // The factor of a modifier scalar: 1 + scalar when it is not negative,
    // else 1 / (1 - scalar), so -1 halves and +1 doubles.
    f32 get_modifier_scalar_factor(f32 scalar);
    // max((base + additive) × factor(scalar), 0).
    f32 apply_modifier_values(f32 base, const modifier_values& modifier);

    // How fast a unit may move and turn now: its physics definition after
    // its modifiers, the game's speed option, a formation's common speed,
    // the building state and the scalars of its current goal. Angles in
    // radians; recomputed whole whenever an input changes.
    struct unit_physics_move_limits
    {
        f32 max_linear_speed = 0.f;
        f32 max_linear_acceleration = 0.f;
        f32 max_linear_deceleration = 0.f;
        f32 max_angular_speed = 0.f;
        f32 max_angular_acceleration = 0.f;
        f32 max_angular_deceleration = 0.f;
        f32 max_bank_angle = 0.f;
        f32 linear_acceleration_angle = 0.f;
        f32 linear_speed_floor_to_brake_for_turn = 0.f;
        bool can_strafe_linear = false;
        f32 strafe_max_linear_speed = 0.f;
        f32 strafe_max_linear_acceleration = 0.f;
        f32 strafe_max_linear_distance = 0.f;
        f32 strafe_start_angle = 0.f;
        f32 strafe_stop_angle = 0.f;
        f32 strafe_speed_start_angle = 0.f;
        f32 strafe_max_start_turning_angle = 0.f;
        float_range death_linear_speed_range;
        float_range death_angular_speed_range;
        bool disable_goal_tracking_on_death = true;
        bool do_ray_checking_for_reach_or_pass_goal_position = false;

        friend bool operator==(const unit_physics_move_limits&, const unit_physics_move_limits&) = default;

        // Every member from the inputs. A building unit has no speed; a
        // formation speed replaces the linear speed (the game's speed option
        // scales only the unit's own) and caps the strafe speed. Without
        // strafing in the definition the strafe members keep their values.
        void update_from_definition(const simulation& simulation, const unit_physics_definition& definition,
                                    const unit_physics_modifiers& modifiers,
                                    const unit_physics_move_limits_scalars& scalars, std::optional<f32> formation_speed,
                                    bool is_building);
        // The same with the game's max_linear_speed_scalar option given.
        void update_from_definition(f32 game_speed_scalar, const unit_physics_definition& definition,
                                    const unit_physics_modifiers& modifiers,
                                    const unit_physics_move_limits_scalars& scalars, std::optional<f32> formation_speed,
                                    bool is_building);
    };

    // The members in field order; a missing speed key keeps its value, a
    // missing angle reads 0. What is not finite is a reader error.
    void serialize(serializer& s, unit_physics_move_limits& limits);
    // The plain sum over the members (floats by Fletcher-32, flags as 1 or 0,
    // ranges by their pair checksum).
    u32 make_checksum(const unit_physics_move_limits& limits);

    // "max_linear_speed", "max_linear_acceleration" and "max_angular_speed",
    // each an object of "additive" and "scalar".
    void serialize(serializer& s, unit_physics_modifiers& modifiers);
    u32 make_checksum(const unit_physics_modifiers& modifiers);
} // namespace velk
