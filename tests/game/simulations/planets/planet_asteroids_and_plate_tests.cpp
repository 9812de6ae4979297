#include "engine/math/float3x3.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/planets/planet_plate.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/asteroids/asteroid_data.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/gravity_wells/gravity_well_params.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        // The test asteroid is the only metal tier while the guard lives.
        struct asteroid_tiers_guard
        {
            std::vector<resource_ptr<unit_definition>> saved = test_world_data::get().uniforms().planet.metal_asteroids;

            asteroid_tiers_guard()
            {
                resource_ptr<unit_definition> tier;
                tier.set_id(resource_id("test_asteroid"));
                test_world_data::get().uniforms().planet.metal_asteroids = {tier};
            }
            ~asteroid_tiers_guard() { test_world_data::get().uniforms().planet.metal_asteroids = saved; }
        };

        struct asteroid_fixture
        {
            asteroid_tiers_guard tiers;
            test_world world;
            unit* well = nullptr;
            unit* planet = nullptr;
            player* owner = world.add_player(1);

            asteroid_fixture()
            {
                gravity_well_params params;
                params.move_area_circles = {circle{{0.f, 0.f}, 3000.f}};
                params.primary_fixture_radius = 400.f;
                well = world.place_gravity_well({}, "test_gravity_well", params);
                planet = world.place_planet(well, {});
                change_unit_owner_player(world.sim, *planet, owner, false, true, true);
            }

            planet_data& data() { return *planet->get_planet_data(); }

            // Generates one kind from the entries and commits the asteroids.
            void generate(asset_type kind, std::vector<asteroid_tier_count> entries)
            {
                std::vector<planet_data::placed_asteroid> placed;
                data().generate_asteroids_of_kind(world.sim, placed, kind, asteroid_group{std::move(entries)});
                world.commit();
            }
        };

        f64 asteroid_test_distance(const double3& a, const double3& b)
        {
            const double3 d = a - b;
            return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        }

        TEST(planet_asteroids_test, entries_create_their_counts_apart_in_the_planets_well)
        {
            asteroid_fixture fixture;
            fixture.generate(asset_type::metal, {{0, {3, 3}}});
            ASSERT_EQ(fixture.data().asteroids.size(), 3u);
            const f64 radius = 50.0;
            for (std::size_t i = 0; i < 3; ++i)
            {
                const unit* asteroid = fixture.data().asteroids[i];
                EXPECT_EQ(asteroid->get_asteroid_data()->planet_owner, fixture.planet);
                EXPECT_EQ(asteroid->get_owner_player(), fixture.owner);
                EXPECT_EQ(asteroid->get_current_gravity_well(), fixture.well);
                const double3 position = asteroid->get_position();
                EXPECT_GE(position.y, -100.0);
                EXPECT_LE(position.y, 100.0);
                for (std::size_t j = 0; j < i; ++j)
                {
                    EXPECT_GT(asteroid_test_distance(position, fixture.data().asteroids[j]->get_position()),
                              2.0 * radius);
                }
            }
            {
                // A fixed count draws nothing but the positions: a twin world
                // that only finds three positions ends on the same stream.
                asteroid_fixture twin;
                const unit_definition& definition = twin.world.get_unit_definition("test_asteroid");
                std::vector<planet_data::placed_asteroid> placed;
                for (std::size_t i = 0; i < 3; ++i)
                {
                    const std::optional<double3> position =
                        twin.data().find_asteroid_position(test_world_data::get().uniforms().planet,
                                                           twin.world.sim.get_random_stream(), definition, placed);
                    ASSERT_TRUE(position.has_value());
                    EXPECT_EQ(*position, fixture.data().asteroids[i]->get_position());
                    placed.push_back({*position, 50.f});
                }
                EXPECT_EQ(twin.world.sim.peek_random_stream(), fixture.world.sim.peek_random_stream());
            }

            // A tier past the list or of the other kind makes nothing.
            fixture.generate(asset_type::metal, {{1, {2, 2}}, {-1, {2, 2}}});
            fixture.generate(asset_type::crystal, {{0, {2, 2}}});
            EXPECT_EQ(fixture.data().asteroids.size(), 3u);

            // A range draws its count within it.
            fixture.generate(asset_type::metal, {{0, {1, 2}}});
            EXPECT_GE(fixture.data().asteroids.size(), 4u);
            EXPECT_LE(fixture.data().asteroids.size(), 5u);
        }

        TEST(planet_asteroids_test, a_position_touching_every_try_is_none)
        {
            asteroid_fixture fixture;
            const unit_definition& asteroid = fixture.world.get_unit_definition("test_asteroid");
            random_stream& stream = fixture.world.sim.get_random_stream();
            const planet_uniforms& uniforms = test_world_data::get().uniforms().planet;
            // One placed asteroid covering the whole well: ten tries, none.
            const std::vector<planet_data::placed_asteroid> covered = {{fixture.well->get_position(), 1.0e5f}};
            EXPECT_FALSE(fixture.data().find_asteroid_position(uniforms, stream, asteroid, covered).has_value());
            EXPECT_TRUE(fixture.data().find_asteroid_position(uniforms, stream, asteroid, {}).has_value());
        }

        TEST(planet_asteroids_test, extractors_count_by_their_owner_and_released_asteroids_leave_the_planet)
        {
            asteroid_fixture fixture;
            fixture.generate(asset_type::metal, {{0, {3, 3}}});
            std::vector<unit*> asteroids = fixture.data().asteroids;
            ASSERT_EQ(asteroids.size(), 3u);
            player* const other = fixture.world.add_player(2);
            unit* const own = fixture.world.create_unit("test_planet_structure", fixture.well, fixture.owner);
            unit* const foreign = fixture.world.create_unit("test_planet_structure", fixture.well, other);
            unit* const dead = fixture.world.create_unit("test_planet_structure", fixture.well, fixture.owner);
            asteroids[0]->get_asteroid_data()->attached_structures = {foreign, own};
            asteroids[1]->get_asteroid_data()->attached_structures = {foreign};
            asteroids[2]->get_asteroid_data()->attached_structures = {dead};
            dead->get_health().try_make_dead(fixture.world.sim, {});

            const planet_data::asteroid_counts metal = fixture.data().count_asteroids_of_asset_type(asset_type::metal);
            EXPECT_EQ(metal.first_definition, &fixture.world.get_unit_definition("test_asteroid"));
            EXPECT_EQ(metal.count, 3u);
            EXPECT_EQ(metal.owner_extractor_count, 1u);
            EXPECT_EQ(metal.other_extractor_count, 1u);
            EXPECT_EQ(fixture.data().count_asteroids_of_asset_type(asset_type::crystal).count, 0u);

            fixture.world.sim.get_units().stage_release_unit(*asteroids[1]);
            fixture.world.commit();
            EXPECT_EQ(fixture.data().asteroids, (std::vector<unit*>{asteroids[0], asteroids[2]}));

            fixture.world.sim.get_units().stage_release_unit(*fixture.planet);
            fixture.world.commit();
            EXPECT_EQ(asteroids[0]->get_asteroid_data()->planet_owner, nullptr);
            EXPECT_EQ(asteroids[2]->get_asteroid_data()->planet_owner, nullptr);
        }

        TEST(planet_plate_test, the_plate_turns_the_short_way_and_stops_on_its_destination)
        {
            // The data's plate turns 0.5 rad a second.
            struct spin_case
            {
                f32 current;
                f32 destination;
                f32 seconds;
                f32 expected;
            };
            const f32 turn = plate_full_turn;
            const std::vector<spin_case> cases = {
                {1.f, 0.9f, 0.1f, 1.f - 0.05f}, // 0.1 below: backwards
                {5.f, 1.f, 1.f, 5.5f},          // 4 below: forwards
                {6.2f, 0.1f, 1.f, 0.1f},        // forwards through 2 pi, stopping on it
                {0.2f, 6.f, 1.f, 6.f},          // backwards through 0, stopping on it
                {1.f, 1.2f, 1.f, 1.2f},         // a step past it stops on it
                {1.f, 3.f, 100.f, 3.f},         // a step beyond a turn is one turn at most
                {turn, 0.f, 0.1f, 0.f},         // 2 pi is already 0 the short way round
            };
            for (std::size_t i = 0; i < cases.size(); ++i)
            {
                test_world world;
                unit* const planet = world.place_planet(world.place_gravity_well({}), {});
                planet_data& data = *planet->get_planet_data();
                data.current_structure_plate_spin = cases[i].current;
                data.set_structure_plate_spin(world.sim, cases[i].destination);
                data.update_structure_plate_spin(world.sim, cases[i].seconds);
                EXPECT_FLOAT_EQ(data.current_structure_plate_spin, cases[i].expected) << "case " << i;
                EXPECT_EQ(data.is_structure_plate_spin_changing(), cases[i].expected != cases[i].destination)
                    << "case " << i;
            }
        }

        TEST(planet_plate_test, turning_carries_the_owners_plate_structures_round_the_planet)
        {
            test_world world;
            player* const owner = world.add_player(1);
            player* const other = world.add_player(2);
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {1000.0, 0.0, 0.0});
            change_unit_owner_player(world.sim, *planet, owner, false, true, true);
            planet_data& data = *planet->get_planet_data();
            const auto build = [&world, well](player* builder) {
                create_unit_params params = world.make_params("test_structure_factory", {1100.0, 0.0, 0.0});
                params.current_gravity_well = well;
                params.owner_player = builder;
                params.is_built_as_structure = true;
                params.build_params.emplace().build_percentage = 1.f;
                unit* const built = world.stage_unit(params);
                world.commit();
                return built;
            };
            unit* const own = build(owner);
            unit* const foreign = build(other);
            for (unit* each : {own, foreign})
            {
                each->get_structure_data()->set_owner_planet(planet);
                each->get_structure_data()->update_plate_position(*planet);
                data.structures.push_back(each);
            }
            EXPECT_EQ(data.find_structure_plate_reference(), own);
            EXPECT_TRUE(data.is_structure_on_plate(*own));
            EXPECT_FALSE(data.is_structure_on_plate(*foreign));

            // A quarter turn; the plate list of the registry takes it.
            data.set_structure_plate_spin(world.sim, plate_full_turn / 4.f);
            EXPECT_EQ(world.sim.get_units().get_planets_with_changing_structure_plate_spin(),
                      std::vector<unit*>{planet});
            for (int i = 0; i < 40 && data.is_structure_plate_spin_changing(); ++i)
            {
                data.update_structure_plate_spin(world.sim, 0.1f);
            }
            EXPECT_FALSE(data.is_structure_plate_spin_changing());
            EXPECT_EQ(data.current_structure_plate_spin, plate_full_turn / 4.f);
            // A positive spin heads from +x toward -z.
            const double3 moved = own->get_physics_data().transforms.basis.position;
            EXPECT_NEAR(moved.x, 1000.0, 1e-3);
            EXPECT_NEAR(moved.z, -100.0, 1e-3);
            const float3 forward = own->get_physics_data().transforms.basis.basis.r2;
            EXPECT_NEAR(forward.z, -1.f, 1e-5f);
            EXPECT_EQ(foreign->get_physics_data().transforms.basis.position, (double3{1100.0, 0.0, 0.0}));

            world.sim.get_units().update_planets_with_changing_structure_plate_spin(0.1f);
            EXPECT_TRUE(world.sim.get_units().get_planets_with_changing_structure_plate_spin().empty());
            data.structures.clear();
        }

        TEST(planet_plate_test, the_orientation_faces_away_from_the_centre)
        {
            test_world world;
            unit* const planet = world.place_planet(world.place_gravity_well({}), {});
            const planet_data& data = *planet->get_planet_data();
            EXPECT_EQ(data.get_plate_orientation({0.0, 0.0, 0.0}),
                      float3x3::make_rotation_forward_up({1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}));
            EXPECT_EQ(data.get_plate_orientation({0.0, 0.0, 5.0}),
                      float3x3::make_rotation_forward_up({0.f, 0.f, 1.f}, {0.f, 1.f, 0.f}));
        }
    } // namespace
} // namespace velk
