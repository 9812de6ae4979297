#include "engine/random/random_stream.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/simulation_gravity_well_passes.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_without_physics_data.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        TEST(gravity_well_move_areas_test, the_radius_modifier_rescales_every_circle_and_clamps_at_the_minimum)
        {
            test_world world;
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            gravity_well_data& b = *galaxy.b->get_gravity_well_data();
            // The definition's minimum is 2500 and the planet's radius 400:
            // the first circle never drops below 2900.
            EXPECT_EQ(b.get_move_area_data(0).current_sockets.circles.front().radius, 2'900.f);
            EXPECT_EQ(b.get_move_area_data(1).current_sockets.circles.front().radius, 5'000.f);
            b.update_gravity_well_radius_modifier_values({1.f, 0.f}, 2'500.f);
            EXPECT_EQ(b.get_move_area_data(0).current_sockets.circles.front().radius, 4'000.f);
            // The outer area grew by 3000 first, then scaled by the same 2.
            EXPECT_EQ(b.get_move_area_data(1).current_sockets.circles.front().radius, 10'000.f);
            EXPECT_EQ(b.get_outer_move_area_radius(), 10'000.f);
            // A negative scalar divides; the clamp keeps the minimum in each
            // area, and every circle of an area scales by its first one's ratio.
            b.update_gravity_well_radius_modifier_values({0.f, -3.f}, 2'500.f);
            EXPECT_EQ(b.get_move_area_data(0).current_sockets.circles.front().radius, 2'900.f);
            EXPECT_EQ(b.get_move_area_data(1).current_sockets.circles.front().radius, 2'900.f);
        }

        TEST(gravity_well_move_areas_test, a_first_radius_that_cannot_scale_is_left_alone_and_reported_once)
        {
            test_world world;
            for (const f32 radius :
                 {0.f, -5.f, std::numeric_limits<f32>::infinity(), std::numeric_limits<f32>::quiet_NaN()})
            {
                gravity_well_params params;
                params.move_area_circles = {circle{{10.f, 0.f}, radius}, circle{{0.f, 0.f}, 100.f}};
                handler_recorder recorder;
                unit* const well = world.place_gravity_well({}, "test_gravity_well", params);
                const gravity_well_data& data = *well->get_gravity_well_data();
                EXPECT_EQ(recorder.alert_texts().size(), 1u) << radius;
                EXPECT_EQ(data.get_move_area_data(0).current_sockets.circles[1].radius, 100.f);
                EXPECT_EQ(data.get_move_area_data(0).current_sockets.circles[0].center.x, 10.f);
            }
        }

        TEST(gravity_well_move_areas_test, random_positions_draw_one_or_two_numbers_per_try_and_give_up_after_25)
        {
            test_world world;
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            const gravity_well_data& b = *galaxy.b->get_gravity_well_data();
            random_stream stream(11);
            random_stream expected = stream;
            b.make_random_position_in_move_area(stream, 0, float_range(0.5f, 0.5f));
            expected.next_raw();
            EXPECT_EQ(stream, expected);
            b.make_random_position_in_move_area(stream, 0, float_range(0.f, 1.f));
            expected.next_raw();
            expected.next_raw();
            EXPECT_EQ(stream, expected);

            // Every point lands in the area (drawn outside, moved onto the edge).
            for (int i = 0; i < 20; ++i)
            {
                const gravity_well_position position =
                    b.make_random_position_in_move_area(stream, 0, float_range(0.f, 2.f));
                const double3 world_position =
                    galaxy.b->get_position() + double3{position.offset.offset.x, 0.0, position.offset.offset.z};
                EXPECT_TRUE(b.is_position_in_move_area(0, world_position) ||
                            std::abs(static_cast<f32>((world_position - galaxy.b->get_position()).length()) - 2'900.f) <
                                0.01f);
            }

            // A clearance no position can give: empty after 25 tries of two draws.
            random_stream full(3);
            random_stream full_expected = full;
            EXPECT_FALSE(
                b.find_free_random_position_in_move_area(full, nullptr, 0, 1e9f, float_range(0.f, 1.f)).has_value());
            for (int i = 0; i < 50; ++i)
            {
                full_expected.next_raw();
            }
            EXPECT_EQ(full, full_expected);
        }

        TEST(gravity_well_move_areas_test, blocking_skips_the_ignored_players_ships_and_counts_the_edge_as_inside)
        {
            test_world world;
            player* const owner = world.add_player(0);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            const gravity_well_data& c = *galaxy.c->get_gravity_well_data();
            unit* const ship = world.create_unit("test_ship", galaxy.c, owner, {41'000.0, 0.0, 0.0});
            const double3 at_ship = ship->get_position();
            EXPECT_EQ(c.find_unit_blocking_position(at_ship, nullptr, 1.f, false), ship);
            EXPECT_EQ(c.find_unit_blocking_position(at_ship, owner, 1.f, false), nullptr);
            // Exactly on the circle's edge is inside.
            const f32 radius = c.get_move_area_data(0).current_sockets.circles.front().radius;
            EXPECT_TRUE(c.is_position_in_move_area(0, {40'000.0 + radius, 0.0, 0.0}));
            EXPECT_FALSE(c.is_position_in_move_area(0, {40'000.0 + radius + 1.0, 0.0, 0.0}));
            EXPECT_EQ(c.constrain_position_to_move_area(0, {40'000.0 + 2.0 * radius, 7.0, 0.0}),
                      (double3{40'000.0 + radius, 0.0, 0.0}));
        }

        TEST(gravity_well_orbits_test, a_moon_moves_by_its_planets_displacement_plus_its_own)
        {
            test_world world;
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            gravity_well_data& b = *galaxy.b->get_gravity_well_data();
            gravity_well_data& moon = *galaxy.moon_well->get_gravity_well_data();
            EXPECT_EQ(b.get_orbit_radius(), 20'000.0);
            EXPECT_EQ(b.get_orbit_time_in_hours(), 2.f);
            EXPECT_EQ(moon.get_orbit_time_in_hours(), 2.f);
            EXPECT_EQ(galaxy.a->get_gravity_well_data()->get_orbit_root(), galaxy.a);
            EXPECT_EQ(moon.get_orbit_root(), galaxy.a);

            const f32 step = 100.f;
            const float3 planet_step = b.predict_next_gravity_well_displacement(step);
            const float3 moon_step = moon.predict_next_gravity_well_displacement(step);
            EXPECT_GT(length(planet_step), 0.f);
            b.add_displacement_with_children(planet_step);
            moon.add_displacement_with_children(moon_step);
            const float3 moved = galaxy.moon_well->get_without_physics_data()->gravity_well_displacement;
            EXPECT_EQ(moved, planet_step + moon_step);
        }

        TEST(gravity_well_orbits_test, units_in_an_orbiting_well_take_its_displacement)
        {
            test_world world;
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            unit* const ship_in_b = world.create_unit("test_ship", galaxy.b, nullptr, {20'100.0, 0.0, 0.0});
            unit* const ship_in_a = world.create_unit("test_ship", galaxy.a, nullptr, {100.0, 0.0, 0.0});
            const float3 step{3.f, -1.f, 0.5f};
            galaxy.b->get_without_physics_data()->gravity_well_displacement = step;
            galaxy.a->get_without_physics_data()->gravity_well_displacement = step;
            add_gravity_well_displacement_to_units(*galaxy.b);
            // a orbits nothing: its units keep still whatever it holds.
            add_gravity_well_displacement_to_units(*galaxy.a);
            EXPECT_EQ(ship_in_b->get_physics_data_handle().try_get_ptr()->gravity_well_displacement, step);
            EXPECT_EQ(ship_in_a->get_physics_data_handle().try_get_ptr()->gravity_well_displacement, (float3{}));
            EXPECT_EQ(galaxy.planet->get_without_physics_data()->gravity_well_displacement, step);
        }

        TEST(gravity_well_edges_test, rays_leave_by_the_farthest_exit_and_jump_lanes_pull_ships_in)
        {
            test_world world;
            gravity_well_params params;
            params.move_area_circles = {circle{{0.f, 0.f}, 3'000.f}, circle{{2'000.f, 0.f}, 3'000.f}};
            unit* const well = world.place_gravity_well({}, "test_gravity_well", params);
            const gravity_well_data& data = *well->get_gravity_well_data();
            const unit_position_source& source = unit_position_source::get_default();
            // From the centre along +x: the second circle reaches farther.
            EXPECT_EQ(data.intersect_ray_with_edge({}, {1.f, 0.f, 0.f}, 0.f, source), (double3{5'000.0, 0.0, 0.0}));
            EXPECT_EQ(data.intersect_ray_with_edge({}, {1.f, 0.f, 0.f}, 100.f, source), (double3{5'100.0, 0.0, 0.0}));
            // Outside, pointing away: the start is kept.
            EXPECT_EQ(data.intersect_ray_with_edge({9'000.0, 0.0, 0.0}, {1.f, 0.f, 0.f}, 0.f, source),
                      (double3{9'000.0, 0.0, 0.0}));
            // Same planar position: no edge point.
            EXPECT_FALSE(data.get_edge_point_toward({}, {0.0, 50.0, 0.0}, source).has_value());

            const std::optional<gravity_well_jump_node> node =
                data.get_edge_point_toward({}, {20'000.0, 0.0, 0.0}, source);
            ASSERT_TRUE(node.has_value());
            EXPECT_EQ(node->capsule.axis.origin, (float3{5'000.f, 0.f, 0.f}));
            EXPECT_EQ(node->capsule.axis.direction_with_magnitude, (float3{15'000.f, 0.f, 0.f}));
            EXPECT_EQ(node->capsule.radius, 500.f);
            // A ship 2000 off the lane is pulled to its 500 radius, then to the edge.
            const double3 exit =
                gravity_well_data::get_jump_node_exit_position(*node, {0.0, 0.0, 2'000.0}, 0.f, source);
            EXPECT_EQ(exit.z, 500.0);
            EXPECT_GT(exit.x, 4'000.0);
            EXPECT_FALSE(data.find_direction_away_from_phase_lanes().has_value());
            EXPECT_EQ(data.find_most_threatened_phase_lane(nullptr), nullptr);
        }

        TEST(gravity_well_edges_test, the_most_threatened_lane_leads_to_the_most_developed_enemy_planet)
        {
            test_world world;
            player* const viewer = world.add_player(0);
            player* const enemy = world.add_player(1);
            unit* const home = world.place_gravity_well({});
            std::vector<unit*> lanes;
            std::vector<unit*> planets;
            for (int i = 0; i < 3; ++i)
            {
                const double3 position{20'000.0 * (i + 1), 0.0, 10'000.0 * i};
                unit* const far = world.place_gravity_well(position, "test_gravity_well");
                lanes.push_back(world.place_lane(home, far));
                planets.push_back(world.place_planet(far, position));
                change_unit_owner_player(world.sim, *planets.back(), enemy, false, true, true);
            }
            const gravity_well_data& data = *home->get_gravity_well_data();
            // Equal levels: the first lane; a later one must score higher.
            EXPECT_EQ(data.find_most_threatened_phase_lane(viewer), lanes[0]);
            planets[1]->get_planet_data()->current_level = planet_level(3);
            planets[2]->get_planet_data()->current_level = planet_level(3);
            EXPECT_EQ(data.find_most_threatened_phase_lane(viewer), lanes[1]);
            planets[2]->get_planet_data()->current_level = planet_level(4);
            EXPECT_EQ(data.find_most_threatened_phase_lane(viewer), lanes[2]);
            // The owner's own planets threaten nothing.
            EXPECT_EQ(data.find_most_threatened_phase_lane(enemy), lanes[0]);
        }

        TEST(gravity_well_edges_test,
             without_an_enemy_planet_the_lane_nearest_the_first_hostile_npcs_home_is_threatened)
        {
            test_world world;
            player* const viewer = world.add_player(0);
            player* const enemy = world.add_player(1);
            player* const npc = world.add_npc_player(2, "test_npc");
            player* const homeless_npc = world.add_npc_player(3, "test_npc");
            unit* const home = world.place_gravity_well({});
            std::vector<unit*> lanes;
            std::vector<unit*> fars;
            for (int i = 0; i < 3; ++i)
            {
                const double3 position{20'000.0 * (i + 1), 0.0, 10'000.0 * i};
                fars.push_back(world.place_gravity_well(position, "test_gravity_well"));
                lanes.push_back(world.place_lane(home, fars.back()));
                world.place_planet(fars.back(), position);
            }
            // The NPC's home lies one jump behind the third neighbour, three
            // jumps from the others' planets.
            const double3 npc_position{80'000.0, 0.0, 40'000.0};
            unit* const npc_well = world.place_gravity_well(npc_position, "test_gravity_well");
            world.place_lane(fars[2], npc_well);
            const gravity_well_data& data = *home->get_gravity_well_data();
            // No home planet yet: nothing scores, the first lane.
            EXPECT_EQ(data.find_most_threatened_phase_lane(viewer), lanes[0]);
            npc->home_planet.set_home_planet(world.place_planet(npc_well, npc_position));
            EXPECT_EQ(data.find_most_threatened_phase_lane(nullptr), lanes[2]);
            EXPECT_EQ(data.find_most_threatened_phase_lane(viewer), lanes[2]);
            // Under a cease fire with that NPC the next one counts, which has
            // no home.
            make_player_alliance(world.sim, *viewer, *npc, player_alliance_type::cease_fire);
            EXPECT_EQ(data.find_most_threatened_phase_lane(viewer), lanes[0]);
            homeless_npc->home_planet.set_home_planet(npc->home_planet.get_home_planet());
            EXPECT_EQ(data.find_most_threatened_phase_lane(viewer), lanes[2]);
            // An enemy planet outweighs any NPC's nearness.
            change_unit_owner_player(world.sim, *fars[0]->get_gravity_well_data()->get_primary_fixture(), enemy, false,
                                     true, true);
            EXPECT_EQ(data.find_most_threatened_phase_lane(viewer), lanes[0]);
        }
    } // namespace
} // namespace velk
