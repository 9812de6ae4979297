#include "engine/math/capsule.h"
#include "engine/math/float3x3.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/spatial/unit_collision_avoidance.h"
#include "game/simulations/units/spatial/unit_spatial_functions.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        // A well at the origin with a planet (radius 400) at its centre and a
        // ship (radius 10, arrival tolerance 10) at the position, facing
        // forward, on its way to the point of the well.
        struct collision_avoidance_fixture
        {
            explicit collision_avoidance_fixture(const double3& start, const float3& forward, const float3& goal_point,
                                                 std::string_view fixture_definition = "test_planet")
            {
                well = world.place_gravity_well({});
                planet = fixture_definition.empty() ? nullptr
                                                    : (fixture_definition == "test_planet"
                                                           ? world.place_planet(well, {})
                                                           : world.place_fixture(well, {}, fixture_definition));
                ship = world.create_unit("test_ship", well, nullptr, start);
                ship->get_physics_data().transforms.basis.basis =
                    float3x3::make_rotation_forward_up(forward, {0.f, 1.f, 0.f});
                destination goal;
                goal.target = well;
                goal.offset = galaxy_offset{galaxy_offset_space::global, goal_point};
                EXPECT_TRUE(ship->get_move().start_order_move(world.sim, std::nullopt, goal, {}, std::nullopt, 0.f,
                                                              false, true, false, false, false, false, {}));
                update_gravity_well_spatial_data(world.sim, *well, false);
            }

            const unit_move& move() const { return ship->get_move(); }

            // The detour's point relative to the planet, or none.
            std::optional<float3> detour() const
            {
                const auto& state = move().get_collision_avoidance_state();
                if (!state.has_value())
                {
                    return std::nullopt;
                }
                EXPECT_EQ(state->segment.destination.target, planet);
                return state->segment.destination.offset->offset;
            }

            test_world world;
            unit* well = nullptr;
            unit* planet = nullptr;
            unit* ship = nullptr;
        };
    } // namespace

    TEST(collision_avoidance_test, a_path_through_the_planet_detours_on_the_cheaper_side_and_the_first_on_a_tie)
    {
        // R = 10 + 400; the side step is min(R + 10, 2000) = 420.
        struct row
        {
            const char* name;
            float3 forward;
            float3 expected;
        };
        for (const row& each : {
                 row{"facing +z: the +z side", {0.f, 0.f, 1.f}, {-410.f, 0.f, 420.f}},
                 row{"facing -z: the -z side", {0.f, 0.f, -1.f}, {-410.f, 0.f, -420.f}},
                 row{"facing the planet: a tie, the first side", {1.f, 0.f, 0.f}, {-410.f, 0.f, -420.f}},
             })
        {
            collision_avoidance_fixture fixture({-1000.0, 0.0, 0.0}, each.forward, {1000.f, 0.f, 0.f});
            ASSERT_TRUE(fixture.ship->get_spatial_data().destination_capsule.has_value()) << each.name;
            update_unit_collision_avoidance(fixture.world.sim, *fixture.ship);
            ASSERT_TRUE(fixture.detour().has_value()) << each.name;
            EXPECT_EQ(*fixture.detour(), each.expected) << each.name;
            EXPECT_FALSE(fixture.move().pause_non_collision_avoidance_segments) << each.name;
            // The detour now steers the physics goal, which stays a go-to.
            EXPECT_EQ(fixture.ship->get_physics_data().goal.goal_type, unit_physics_goal_type::go_to_position);
        }
    }

    TEST(collision_avoidance_test, a_destination_inside_the_planet_pauses_the_plan_and_records_its_point_once)
    {
        collision_avoidance_fixture fixture({-1000.0, 0.0, 0.0}, {1.f, 0.f, 0.f}, {-100.f, 0.f, 0.f});
        update_unit_collision_avoidance(fixture.world.sim, *fixture.ship);
        // Out along the destination's direction, past both radii and
        // max(10, own radius).
        ASSERT_TRUE(fixture.detour().has_value());
        EXPECT_EQ(*fixture.detour(), (float3{-420.f, 0.f, 0.f}));
        unit_move& move = fixture.ship->get_move();
        EXPECT_TRUE(move.pause_non_collision_avoidance_segments);
        EXPECT_EQ(move.pause_non_collision_avoidance_segments_position.gravity_well, fixture.well);
        const float3 paused_at = move.pause_non_collision_avoidance_segments_position.offset.offset;
        EXPECT_NEAR(paused_at.x, -100.f, 0.1f);
        EXPECT_EQ(paused_at.y, 0.f);
        EXPECT_EQ(paused_at.z, 0.f);

        // Still paused: the point is not taken again.
        move.pause_non_collision_avoidance_segments_position.offset.offset = {1.f, 2.f, 3.f};
        update_unit_collision_avoidance(fixture.world.sim, *fixture.ship);
        EXPECT_TRUE(move.pause_non_collision_avoidance_segments);
        EXPECT_EQ(move.pause_non_collision_avoidance_segments_position.offset.offset, (float3{1.f, 2.f, 3.f}));

        // A goal blocked at its closest position ends the detour, pause kept.
        fixture.ship->get_physics_data().goal.is_at_closest_blocked_position = true;
        update_unit_collision_avoidance(fixture.world.sim, *fixture.ship);
        EXPECT_FALSE(fixture.detour().has_value());
        EXPECT_TRUE(move.pause_non_collision_avoidance_segments);
        fixture.ship->get_physics_data().goal.is_at_closest_blocked_position = false;
    }

    TEST(collision_avoidance_test, no_detour_where_the_path_misses_or_nothing_is_to_be_avoided)
    {
        {
            // The path passes at 500 from the centre: 410 would touch.
            collision_avoidance_fixture fixture({-1000.0, 0.0, 500.0}, {1.f, 0.f, 0.f}, {1000.f, 0.f, 500.f});
            update_unit_collision_avoidance(fixture.world.sim, *fixture.ship);
            EXPECT_FALSE(fixture.detour().has_value());
        }
        {
            collision_avoidance_fixture fixture({-1000.0, 0.0, 0.0}, {1.f, 0.f, 0.f}, {1000.f, 0.f, 0.f},
                                                "test_wormhole");
            update_unit_collision_avoidance(fixture.world.sim, *fixture.ship);
            EXPECT_FALSE(fixture.move().get_collision_avoidance_state().has_value());
        }
        {
            collision_avoidance_fixture fixture({-1000.0, 0.0, 0.0}, {1.f, 0.f, 0.f}, {1000.f, 0.f, 0.f}, "");
            update_unit_collision_avoidance(fixture.world.sim, *fixture.ship);
            EXPECT_FALSE(fixture.move().get_collision_avoidance_state().has_value());
        }
        for (const bool linear : {true, false})
        {
            collision_avoidance_fixture fixture({-1000.0, 0.0, 0.0}, {1.f, 0.f, 0.f}, {1000.f, 0.f, 0.f});
            unit_physics_move_limits& limits = fixture.ship->get_physics_data().move_limits;
            (linear ? limits.max_linear_speed : limits.max_angular_speed) = 0.f;
            update_unit_collision_avoidance(fixture.world.sim, *fixture.ship);
            EXPECT_FALSE(fixture.detour().has_value()) << linear;
        }
        {
            // A remaining path within the arrival tolerance (10).
            collision_avoidance_fixture fixture({-1000.0, 0.0, 0.0}, {1.f, 0.f, 0.f}, {1000.f, 0.f, 0.f});
            const capsule short_path{{{-1000.f, 0.f, 0.f}, {8.f, 0.f, 0.f}}, 10.f};
            EXPECT_FALSE(find_collision_avoidance_destination(*fixture.ship, *fixture.planet, short_path)
                             .avoidance_destination.has_value());
        }
    }

    TEST(collision_avoidance_test, a_detour_made_from_a_path_within_tolerance_is_kept_after_the_path_comes_clear)
    {
        collision_avoidance_fixture fixture({-1000.0, 0.0, 0.0}, {1.f, 0.f, 0.f}, {1000.f, 0.f, 0.f});
        sphere& planet_sphere = fixture.planet->get_spatial_data().spatial_sphere;
        // The path (radius 10) passes 10.5 from a small sphere (radius 1).
        planet_sphere = {{0.f, 0.f, 10.5f}, 1.f};
        update_unit_collision_avoidance(fixture.world.sim, *fixture.ship);
        ASSERT_TRUE(fixture.detour().has_value());
        // Moved by 2 (tolerance 2.5): the path misses, the detour stays.
        planet_sphere.center.z = 12.5f;
        update_unit_collision_avoidance(fixture.world.sim, *fixture.ship);
        EXPECT_TRUE(fixture.detour().has_value());
        // Moved by 5 from where the detour was made: tested afresh, it ends.
        planet_sphere.center.z = 15.5f;
        update_unit_collision_avoidance(fixture.world.sim, *fixture.ship);
        EXPECT_FALSE(fixture.detour().has_value());
    }

    TEST(collision_avoidance_test, the_point_cost_is_the_turns_over_the_angular_speed_plus_the_legs_over_the_linear)
    {
        collision_avoidance_fixture fixture({-1000.0, 0.0, 0.0}, {0.f, 0.f, 1.f}, {1000.f, 0.f, 0.f});
        const unit_physics_move_limits& limits = fixture.ship->get_physics_data().move_limits;
        // Turn 90 degrees, fly 100, turn 90 back, fly 100.
        const f32 cost =
            get_collision_avoidance_point_cost(*fixture.ship, {0.f, 0.f, 0.f}, {100.f, 0.f, 0.f}, {100.f, 0.f, 100.f});
        const f32 quarter = 1.5707964f;
        EXPECT_FLOAT_EQ(cost, (quarter + quarter) / limits.max_angular_speed + 200.f / limits.max_linear_speed);
        // No legs: no turns and no way.
        EXPECT_EQ(get_collision_avoidance_point_cost(*fixture.ship, {}, {}, {}), 0.f);
    }
} // namespace velk
