#include "engine/math/angle.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/physics/unit_physics_move_limits.h"
#include "tests/game/test_world/validation_error_list.h"
#include "tests/support/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::read_json_text;
        using velk::testing::to_json_text;
        using velk::testing::validation_error_list;

        // A ship of speed 100 reached in 2 s, turning 90°/s reached in 0.5 s,
        // strafing at 80.
        unit_physics_definition make_moving_definition()
        {
            unit_physics_definition definition;
            definition.can_move_linear = true;
            definition.max_linear_speed = 100.f;
            definition.time_to_max_linear_speed = 2.f;
            definition.can_move_angular = true;
            definition.max_angular_speed = angle::from_degrees(90.f);
            definition.time_to_max_angular_speed = 0.5f;
            definition.max_bank_angle = angle::from_degrees(20.f);
            definition.linear_acceleration_angle = angle::from_degrees(30.f);
            definition.can_strafe_linear = true;
            definition.strafe_max_linear_speed = 80.f;
            definition.strafe_max_linear_distance_spatial_radius_scalar = 1.f;
            definition.time_to_strafe_max_linear_speed = 1.f;
            definition.strafe_start_angle = angle::from_degrees(10.f);
            return definition;
        }

        unit_physics_move_limits derive(const unit_physics_definition& definition,
                                        const unit_physics_modifiers& modifiers = {},
                                        std::optional<f32> formation_speed = std::nullopt, bool is_building = false,
                                        f32 game_speed_scalar = 1.f,
                                        const unit_physics_move_limits_scalars& scalars = {})
        {
            unit_physics_move_limits limits;
            limits.update_from_definition(game_speed_scalar, definition, modifiers, scalars, formation_speed,
                                          is_building);
            return limits;
        }
    } // namespace

    TEST(unit_physics_move_limits_test, modifiers_add_then_scale_and_never_go_negative)
    {
        struct modifier_case
        {
            modifier_values speed_modifier;
            f32 expected_speed;
        };
        const modifier_case cases[] = {
            {{0.f, -1.f}, 50.f},  // -1 halves
            {{0.f, 1.f}, 200.f},  // +1 doubles
            {{-101.f, 0.f}, 0.f}, // never negative
            {{20.f, -3.f}, 30.f}, // additive first, then 1 / (1 + 3)
        };
        for (const modifier_case& each : cases)
        {
            unit_physics_modifiers modifiers;
            modifiers.max_linear_speed = each.speed_modifier;
            const unit_physics_move_limits limits = derive(make_moving_definition(), modifiers);
            EXPECT_FLOAT_EQ(limits.max_linear_speed, each.expected_speed);
            // The acceleration follows the speed; deceleration is ten times it.
            EXPECT_FLOAT_EQ(limits.max_linear_acceleration, each.expected_speed / 2.f);
            EXPECT_FLOAT_EQ(limits.max_linear_deceleration, 10.f * limits.max_linear_acceleration);
        }
    }

    TEST(unit_physics_move_limits_test, a_unit_being_built_keeps_only_angles_flags_and_the_acceleration_additive)
    {
        unit_physics_modifiers modifiers;
        modifiers.max_linear_acceleration = {4.f, 1.f};
        const unit_physics_move_limits limits = derive(make_moving_definition(), modifiers, std::nullopt, true);
        EXPECT_EQ(limits.max_linear_speed, 0.f);
        EXPECT_EQ(limits.max_linear_acceleration, 8.f);
        EXPECT_EQ(limits.max_angular_speed, 0.f);
        EXPECT_EQ(limits.max_angular_acceleration, 0.f);
        EXPECT_EQ(limits.strafe_max_linear_speed, 0.f);
        EXPECT_EQ(limits.strafe_max_linear_acceleration, 0.f);
        EXPECT_EQ(limits.max_bank_angle, angle::from_degrees(20.f).radians);
        EXPECT_EQ(limits.linear_acceleration_angle, angle::from_degrees(30.f).radians);
        EXPECT_TRUE(limits.can_strafe_linear);
        EXPECT_TRUE(limits.disable_goal_tracking_on_death);
    }

    TEST(unit_physics_move_limits_test, formation_speed_caps_strafe_and_the_game_option_scales_only_linear_speed)
    {
        const unit_physics_move_limits in_formation = derive(make_moving_definition(), {}, 50.f, false, 2.f);
        EXPECT_EQ(in_formation.max_linear_speed, 50.f);
        EXPECT_EQ(in_formation.strafe_max_linear_speed, 50.f);

        const unit_physics_move_limits alone = derive(make_moving_definition(), {}, std::nullopt, false, 2.f);
        EXPECT_EQ(alone.max_linear_speed, 200.f);
        EXPECT_EQ(alone.strafe_max_linear_speed, 80.f);
        EXPECT_EQ(alone.strafe_max_linear_acceleration, 80.f);
    }

    TEST(unit_physics_move_limits_test, scalars_angular_rules_and_the_strafe_members_of_a_non_strafing_unit)
    {
        unit_physics_move_limits_scalars scalars;
        scalars.max_linear_speed_scalar = 0.5f;
        scalars.max_linear_deceleration_scalar = 2.f;
        scalars.max_angular_acceleration_scalar = 3.f;
        unit_physics_modifiers modifiers;
        modifiers.max_angular_speed = {0.f, 1.f};
        const unit_physics_move_limits limits =
            derive(make_moving_definition(), modifiers, std::nullopt, false, 1.f, scalars);
        EXPECT_EQ(limits.max_linear_speed, 50.f);
        EXPECT_EQ(limits.max_linear_deceleration, 1000.f);
        const f32 doubled = 2.f * angle::from_degrees(90.f).radians;
        EXPECT_FLOAT_EQ(limits.max_angular_speed, doubled);
        // The angular-speed modifier shapes the acceleration too: (2w / 0.5) × 2.
        EXPECT_FLOAT_EQ(limits.max_angular_acceleration, 3.f * (doubled / 0.5f) * 2.f);

        unit_physics_definition no_strafe = make_moving_definition();
        no_strafe.can_strafe_linear = false;
        unit_physics_move_limits kept = limits;
        kept.update_from_definition(1.f, no_strafe, {}, {}, std::nullopt, false);
        EXPECT_FALSE(kept.can_strafe_linear);
        EXPECT_EQ(kept.strafe_max_linear_speed, limits.strafe_max_linear_speed);
        EXPECT_EQ(kept.strafe_start_angle, limits.strafe_start_angle);
    }

    TEST(unit_physics_move_limits_test, times_below_the_floor_divide_by_it_and_death_ranges_take_the_degree_factor)
    {
        unit_physics_definition definition = make_moving_definition();
        definition.time_to_max_linear_speed = 0.01f;
        definition.death_linear_speed_range = float_range(10.f, 20.f);
        const unit_physics_move_limits limits = derive(definition);
        EXPECT_FLOAT_EQ(limits.max_linear_acceleration, 100.f / 0.015f);
        EXPECT_EQ(limits.death_linear_speed_range.min_value, 10.f * angle::radians_per_degree);
        EXPECT_FLOAT_EQ(limits.death_linear_speed_range.min_value, 0.17453294f);
        EXPECT_FLOAT_EQ(limits.death_linear_speed_range.max_value, 0.34906588f);

        validation_error_list errors;
        validate_unit_physics_definition(definition, errors);
        EXPECT_EQ(errors.errors, std::vector<std::string>{"time_to_max_linear_speed '0.01' must be >= '0.015'."});
    }

    TEST(unit_physics_move_limits_test, validation_reports_each_rule_in_order)
    {
        unit_physics_definition strafe_only;
        strafe_only.can_strafe_linear = true;
        validation_error_list errors;
        validate_unit_physics_definition(strafe_only, errors);
        EXPECT_EQ(errors.errors, (std::vector<std::string>{
                                     "'strafe_max_linear_distance_spatial_radius_scalar' must be > 0",
                                     "'strafe_max_linear_speed' must be > 0",
                                     "time_to_strafe_max_linear_speed '0' must be >= '0.015'.",
                                     "can_move_linear must be true if can_strafe_linear is true",
                                 }));

        unit_physics_definition linear_only;
        linear_only.can_move_linear = true;
        linear_only.max_linear_speed = 0.f;
        validation_error_list linear_errors;
        validate_unit_physics_definition(linear_only, linear_errors);
        EXPECT_EQ(linear_errors.errors, (std::vector<std::string>{
                                            "'max_linear_speed' must be > 0",
                                            "can_move_angular must be true if can_move_linear is true",
                                        }));
    }

    TEST(unit_physics_move_limits_test, a_definition_that_cannot_move_linearly_never_reads_its_linear_keys)
    {
        unit_physics_definition definition;
        EXPECT_TRUE(read_json_text(R"({"max_linear_speed": 5, "time_to_max_linear_speed": 0.01})", definition).empty());
        EXPECT_EQ(definition.max_linear_speed, 1.f);
        EXPECT_EQ(definition.time_to_max_linear_speed, 0.015f);
    }

    TEST(unit_physics_move_limits_test, scalars_read_missing_keys_by_their_three_rules)
    {
        unit_physics_move_limits_scalars scalars;
        scalars.max_linear_speed_scalar = 3.f;
        scalars.max_angular_speed_scalar = 3.f;
        const std::vector<std::string> errors = read_json_text(R"({"max_linear_acceleration_scalar": 2})", scalars);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(scalars.max_linear_speed_scalar, 3.f);        // kept
        EXPECT_EQ(scalars.max_linear_acceleration_scalar, 2.f); // read
        EXPECT_EQ(scalars.max_angular_speed_scalar, 0.f);       // 0 when missing
        EXPECT_EQ(scalars.strafe_max_linear_speed_scalar, 1.f); // defaults to 1
        // The writer leaves out only the strafe scalars at 1.
        EXPECT_EQ(to_json_text(unit_physics_move_limits_scalars{}).find("strafe"), std::string::npos);
        EXPECT_NE(to_json_text(unit_physics_move_limits_scalars{}).find("max_angular_deceleration_scalar"),
                  std::string::npos);
        EXPECT_EQ(make_checksum(unit_physics_move_limits_scalars{}), 8u * fletcher32_of(1.f));
    }

    TEST(unit_physics_move_limits_test, move_limits_round_trip_and_missing_keys_keep_speeds_but_zero_angles)
    {
        unit_physics_move_limits limits = derive(make_moving_definition());
        unit_physics_move_limits read_back;
        EXPECT_TRUE(read_json_text(to_json_text(limits), read_back).empty());
        EXPECT_EQ(read_back, limits);
        EXPECT_EQ(make_checksum(read_back), make_checksum(limits));

        unit_physics_move_limits partial = limits;
        const std::string text = R"({"can_strafe_linear": true, "death_linear_speed_range": [0, 0],
            "death_angular_speed_range": [0, 0], "disable_goal_tracking_on_death": true,
            "do_ray_checking_for_reach_or_pass_goal_position": false})";
        EXPECT_TRUE(read_json_text(text, partial).empty());
        EXPECT_EQ(partial.max_linear_speed, limits.max_linear_speed);
        EXPECT_EQ(partial.max_bank_angle, 0.f);
        EXPECT_EQ(partial.strafe_start_angle, 0.f);
    }
} // namespace velk
