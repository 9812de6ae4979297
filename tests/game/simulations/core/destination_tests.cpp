#include "engine/serialization/serialize.h"
#include "game/simulations/core/box_sphere_separation.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/core/galaxy_position.h"
#include "game/simulations/core/gravity_well_position.h"
#include "game/simulations/core/unresolved_galaxy_offset.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/weapons/weapon.h"
#include "support/handler_recorder.h"
#include "tests/engine/serialization/recording_formats.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::recording_writer;
        using velk::testing::scripted_reader;

        const float3x3 turned{{0.f, 0.f, 1.f}, {-1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}};

        // A star (a gravity well, id 3) at (1000, 0, 0) and a ship (id 7) in it
        // at (1010, 20, 0), turned a quarter.
        class galaxy_fixture : public ::testing::Test
        {
          protected:
            galaxy_fixture() : star(place_star()), ship(place_ship()) {}

            unit& place_star()
            {
                create_unit_params params = world.make_params("test_star", {1000.0, 0.0, 0.0});
                params.gravity_well_params.emplace();
                params.override_entity_id = entity_id(3);
                unit& placed = *world.stage_unit(params);
                world.commit();
                return placed;
            }

            unit& place_ship()
            {
                create_unit_params params = world.make_params("test_ship");
                params.previous_transform = params.transform = {{1010.0, 20.0, 0.0}, turned};
                params.current_gravity_well = &star;
                params.override_entity_id = entity_id(7);
                unit& placed = *world.stage_unit(params);
                world.commit();
                return placed;
            }

            velk::testing::test_world world;
            unit& star;
            unit& ship;
        };

        using destination_test = galaxy_fixture;

        TEST_F(destination_test, position_is_the_target_moved_by_the_offset_in_its_basis)
        {
            EXPECT_EQ((destination{&ship, {}}.get_position()), (double3{1010.0, 20.0, 0.0}));
            EXPECT_EQ((destination{&ship, galaxy_offset{galaxy_offset_space::unit, {1.f, 2.f, 0.f}}}.get_position()),
                      (double3{1008.0, 20.0, 1.0}));
            EXPECT_EQ((destination{&ship, galaxy_offset{galaxy_offset_space::global, {1.f, 2.f, 0.f}}}.get_position()),
                      (double3{1011.0, 22.0, 0.0}));
        }

        TEST_F(destination_test, gravity_well_is_the_target_itself_or_its_well)
        {
            EXPECT_EQ((destination{&star, {}}.get_gravity_well()), &star);
            EXPECT_EQ((destination{&ship, {}}.get_gravity_well()), &star);
            EXPECT_EQ(destination{}.get_gravity_well(), nullptr);
        }

        TEST_F(destination_test, text_and_snapshot)
        {
            const destination offset_destination{&ship, galaxy_offset{galaxy_offset_space::unit, {1.f, 0.5f, 0.f}}};
            EXPECT_EQ(destination{}.to_string(), "null");
            EXPECT_EQ((destination{&ship, {}}.to_string()), "[to <unit(test_ship)[7]>]");
            EXPECT_EQ(offset_destination.to_string(), "[to <unit(test_ship)[7]> with offset 1, 0.5, 0 (unit)]");

            const destination_snapshot snapshot = offset_destination.make_snapshot();
            EXPECT_EQ(snapshot.unit_id, entity_id(7));
            EXPECT_EQ(snapshot.offset, offset_destination.offset);
            EXPECT_EQ(destination{}.make_snapshot(), destination_snapshot{});
        }

        TEST_F(destination_test, without_a_target_positions_assert)
        {
            handler_recorder recorder;
            EXPECT_EQ(destination{}.get_position(), double3{});
            EXPECT_EQ(destination{}.get_render_position(0), double3{});
            EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"has_value()", "has_value()"}));
        }

        TEST(destination_snapshot_test, leaves_out_a_missing_unit_id_and_offset)
        {
            destination_snapshot empty;
            recording_writer writer;
            {
                serializer s(writer);
                serialize(s, "destination", empty);
            }
            EXPECT_EQ(writer.calls, (std::vector<std::string>{"begin_object destination", "presence unit_id false",
                                                              "presence offset false", "end_object"}));

            // unit_id 9, then an offset in unit space.
            scripted_reader reader({true, i64{9}, true, i64{1}, 1.0, 2.0, 3.0});
            destination_snapshot read;
            {
                serializer s(reader);
                serialize(s, read);
            }
            EXPECT_TRUE(reader.errors.empty());
            EXPECT_EQ(read.unit_id, entity_id(9));
            EXPECT_EQ(read.offset, (galaxy_offset{galaxy_offset_space::unit, {1.f, 2.f, 3.f}}));
        }

        using gravity_well_position_test = galaxy_fixture;

        TEST_F(gravity_well_position_test, offset_from_the_well_in_global_space)
        {
            const gravity_well_position position = gravity_well_position::make(&star, {1000.5, -2.0, 1e-3});
            EXPECT_EQ(position.gravity_well, &star);
            EXPECT_EQ(position.offset, (galaxy_offset{galaxy_offset_space::global, {0.5f, -2.f, 1e-3f}}));

            EXPECT_EQ(gravity_well_position::make_for_unit(&ship).offset.offset, (float3{10.f, 20.f, 0.f}));
            EXPECT_EQ(gravity_well_position::make_for_unit_in_gravity_well(&star, &ship).gravity_well, &star);

            const gravity_well_position from_destination = gravity_well_position::from_destination(
                {&ship, galaxy_offset{galaxy_offset_space::unit, {0.f, 0.f, 4.f}}});
            EXPECT_EQ(from_destination.gravity_well, &star);
            EXPECT_EQ(from_destination.offset.offset, (float3{10.f, 24.f, 0.f}));
        }

        TEST_F(gravity_well_position_test, without_a_well_it_is_empty)
        {
            const gravity_well_position none = gravity_well_position::from_destination({});
            EXPECT_EQ(none.gravity_well, nullptr);
            EXPECT_EQ(none.offset, galaxy_offset{});

            handler_recorder recorder;
            EXPECT_EQ(gravity_well_position::make(nullptr, {}).gravity_well, nullptr);
            EXPECT_EQ(gravity_well_position::make_for_unit(&star).gravity_well, nullptr);
            gravity_well_position::make(&ship, {});
            EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"gravity_well != nullptr",
                                                                         "unit->get_current_gravity_well() != nullptr",
                                                                         "gravity_well->is_gravity_well()"}));
        }

        // The main view drew the ship in frame 5 at a smoothed position; in
        // frame 6 it drew it with its mesh visible and another basis.
        class render_frame_test : public galaxy_fixture
        {
          protected:
            void draw(u32 frame, bool is_mesh_visible)
            {
                main_view_visible_item_data& item = ship.get_rendering_data().get_visible_item_data();
                item._update_frame = frame;
                item._smooth_position = {1009.0, 20.0, 0.0};
                item._is_mesh_visible = is_mesh_visible;
                item._mesh_transform.rotation = {};
            }

            const galaxy_offset unit_x{galaxy_offset_space::unit, {1.f, 0.f, 0.f}};
        };

        TEST_F(render_frame_test, resolves_against_the_cached_frame_or_the_current_state)
        {
            draw(5, false);
            // Cached position, current basis.
            EXPECT_EQ(unresolved_galaxy_offset::resolve_for_frame(unit_x, 5, &ship), (double3{1009.0, 20.0, 1.0}));
            // Another frame: current position and basis.
            EXPECT_EQ(unresolved_galaxy_offset::resolve_for_frame(unit_x, 4, &ship), (double3{1010.0, 20.0, 1.0}));
            draw(6, true);
            // Cached position and basis.
            EXPECT_EQ(unresolved_galaxy_offset::resolve_for_frame(unit_x, 6, &ship), (double3{1010.0, 20.0, 0.0}));

            EXPECT_EQ((destination{&ship, {}}.get_render_position(6)), (double3{1009.0, 20.0, 0.0}));
            EXPECT_EQ((destination{&ship, {}}.get_render_position(7)), (double3{1010.0, 20.0, 0.0}));
            EXPECT_EQ((destination{&ship, unit_x}.get_render_position(6)), (double3{1010.0, 20.0, 0.0}));

            handler_recorder recorder;
            EXPECT_EQ(unresolved_galaxy_offset::resolve_for_frame(unit_x, 6, nullptr), double3{});
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"unit != nullptr"});
        }

        TEST_F(render_frame_test, galaxy_position_of_a_unit_offset)
        {
            const float3x3 tilt{{1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, -1.f, 0.f}};
            galaxy_position position;
            position.offset = unit_x;
            position.rotation_space = galaxy_offset_space::unit;
            position.rotation = tilt;

            draw(5, false);
            EXPECT_EQ(galaxy_position::resolve(position, 5, &ship), (double3{1009.0, 20.0, 1.0}));
            EXPECT_EQ(unresolved_galaxy_rotation::resolve(position, 5, &ship), tilt * turned);
            draw(6, true);
            EXPECT_EQ(unresolved_galaxy_rotation::resolve(position, 6, &ship), tilt);

            const transform local = galaxy_position::resolve_local(position, 6, &ship, {{1.f, 1.f, 1.f}, turned});
            EXPECT_EQ(local.position, (float3{1.f, 1.f, 2.f}));
            EXPECT_EQ(local.rotation, tilt * turned);

            position.rotation_space = galaxy_offset_space::global;
            EXPECT_EQ(unresolved_galaxy_rotation::resolve(position, 5, &ship), tilt);
            EXPECT_EQ(galaxy_position::resolve_local(position, 6, &ship, {{}, turned}).rotation, tilt);
        }

        TEST_F(render_frame_test, galaxy_position_of_another_kind_is_the_origin)
        {
            galaxy_position position;
            position.kind = static_cast<galaxy_position_kind>(2);
            position.offset = unit_x;
            EXPECT_EQ(galaxy_position::resolve(position, 0, &ship), double3{});
            EXPECT_EQ(unresolved_galaxy_rotation::resolve(position, 0, &ship), float3x3{});
            const transform local = galaxy_position::resolve_local(position, 0, &ship, {{1.f, 1.f, 1.f}, turned});
            EXPECT_EQ(local, transform{});
        }

        TEST_F(galaxy_fixture, resolves_at_a_render_instant_between_the_previous_and_the_current_tick)
        {
            // A quarter turn about y between the ticks.
            const float3x3 quarter{{0.f, 0.f, 1.f}, {0.f, 1.f, 0.f}, {-1.f, 0.f, 0.f}};
            ship.get_tick_transforms().previous_basis = {{1000.0, 20.0, 0.0}, {}};
            ship.get_tick_transforms().basis = {{1010.0, 20.0, 0.0}, quarter};
            const unresolved_galaxy_offset offset{&ship, {galaxy_offset_space::unit, {1.f, 0.f, 0.f}}};
            EXPECT_EQ(offset.resolve(0.f), (double3{1001.0, 20.0, 0.0}));
            const double3 current = offset.resolve(1.f);
            EXPECT_NEAR(current.x, 1010.0, 1e-5);
            EXPECT_NEAR(current.z, 1.0, 1e-5);

            const unit_tick_transforms& transforms = ship.get_tick_transforms();
            EXPECT_EQ(transforms.get_interpolated_position(0.25f), (double3{1002.5, 20.0, 0.0}));
            // Half of the turn, done twice, is the whole turn.
            const float3x3 half = transforms.get_interpolated_orientation(0.5f);
            const float3x3 twice = half * half;
            for (const auto& [row, expected] :
                 {std::pair{twice.r0, quarter.r0}, std::pair{twice.r1, quarter.r1}, std::pair{twice.r2, quarter.r2}})
            {
                EXPECT_NEAR(row.x, expected.x, 1e-5f);
                EXPECT_NEAR(row.y, expected.y, 1e-5f);
                EXPECT_NEAR(row.z, expected.z, 1e-5f);
            }

            handler_recorder recorder;
            EXPECT_EQ((unresolved_galaxy_offset{nullptr, {}}.resolve(0.5f)), double3{});
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"unit != nullptr"});
        }

        // The ship carries a gun on a mount with the identity basis, its
        // turret one unit up the ship's y axis, with two muzzles.
        class fire_point_test : public galaxy_fixture
        {
          protected:
            fire_point_test()
            {
                gun.turret_type = weapon_turret_type::gimbal;
                gun.rendering_data.turret_position = {0.f, 1.f, 0.f};
                gun.rendering_data.barrel_position = {0.f, 0.f, 1.f};
                gun.rendering_data._muzzle_offsets.push_back({0.f, 0.f, 2.f});
                gun.rendering_data._muzzle_offsets.push_back({1.f, 0.f, 0.f});
                ship.get_weapons().add_weapon(&gun);
                position.kind = galaxy_position_kind::weapon_fire_point;
            }

            // Frame 6 draws the turret turned half way round in yaw.
            void smooth_in_frame_6()
            {
                gun.rendering_data._smooth_yaw_pitch_frame = 6;
                gun.rendering_data.smoothed_yaw = 3.14159265f;
            }

            static void expect_near(const double3& actual, const double3& expected)
            {
                EXPECT_NEAR(actual.x, expected.x, 1e-5);
                EXPECT_NEAR(actual.y, expected.y, 1e-5);
                EXPECT_NEAR(actual.z, expected.z, 1e-5);
            }

            weapon_definition gun_definition{resource_id("gun"), {}};
            weapon gun{gun_definition};
            galaxy_position position;
        };

        TEST_F(fire_point_test, a_fire_point_sits_on_the_muzzle_of_the_turret_by_its_type)
        {
            // Unturned the turret has the ship's axes: up the ship's y (world
            // -x) to the turret, two along its z (world y) to the muzzle.
            EXPECT_EQ(galaxy_position::resolve(position, 4, &ship), (double3{1009.0, 22.0, 0.0}));
            position.fire_point_index = 1;
            EXPECT_EQ(galaxy_position::resolve(position, 4, &ship), (double3{1009.0, 20.0, 1.0}));
            position.fire_point_index = 0;

            // The biaxial barrel pivots one along the base's z (world y).
            gun.turret_type = weapon_turret_type::biaxial;
            EXPECT_EQ(galaxy_position::resolve(position, 4, &ship), (double3{1009.0, 23.0, 0.0}));
            // Without turret the muzzle is an offset from the ship.
            gun.turret_type = weapon_turret_type::none;
            EXPECT_EQ(galaxy_position::resolve(position, 4, &ship), (double3{1010.0, 22.0, 0.0}));

            // Turned round, the muzzle points the other way along world y.
            gun.turret_type = weapon_turret_type::gimbal;
            smooth_in_frame_6();
            expect_near(galaxy_position::resolve(position, 6, &ship), {1009.0, 18.0, 0.0});
            EXPECT_EQ(galaxy_position::resolve(position, 7, &ship), (double3{1009.0, 22.0, 0.0}));
        }

        TEST_F(fire_point_test, rotation_and_local_transform_follow_the_turret)
        {
            EXPECT_EQ(unresolved_galaxy_rotation::resolve(position, 4, &ship), turned);
            smooth_in_frame_6();
            const float3x3 turned_round = unresolved_galaxy_rotation::resolve(position, 6, &ship);
            EXPECT_NEAR(turned_round.r0.z, -1.f, 1e-6f);
            EXPECT_NEAR(turned_round.r1.x, -1.f, 1e-6f);
            EXPECT_NEAR(turned_round.r2.y, -1.f, 1e-6f);

            const transform local = galaxy_position::resolve_local(position, 4, &ship, {{1.f, 1.f, 1.f}, {}});
            EXPECT_EQ(local.position, (float3{1.f, 2.f, 3.f}));
            EXPECT_EQ(local.rotation, float3x3{});
        }

        TEST_F(fire_point_test, a_weapon_or_muzzle_the_unit_lacks_is_reported)
        {
            handler_recorder recorder;
            position.weapon_index = 1;
            EXPECT_EQ(galaxy_position::resolve(position, 4, &ship), double3{});
            EXPECT_EQ(unresolved_galaxy_rotation::resolve(position, 4, &ship), float3x3{});
            position.weapon_index = 0;
            position.fire_point_index = 2;
            galaxy_position::resolve(position, 4, &ship);
            EXPECT_EQ(recorder.assert_texts(),
                      (std::vector<std::string>{"index < _weapons.size()", "index < _weapons.size()", "i < _size"}));
            EXPECT_EQ(to_string(weapon_turret_type::biaxial), "biaxial");
        }

        TEST(box_sphere_separation_test, distance_from_the_box_surface_towards_the_sphere)
        {
            const galaxy_box box{{1e9, 0.0, 0.0}, {}, {}, {1.f, 2.f, 3.f}};
            struct separation_case
            {
                galaxy_box box;
                galaxy_sphere sphere;
                f32 expected;
            };
            galaxy_box turned_box = box;
            turned_box.basis = turned;
            galaxy_box offset_box = turned_box;
            offset_box.center_offset = {2.f, 0.f, 0.f};
            const galaxy_box cube{{}, {}, {}, {1.f, 1.f, 1.f}};
            const separation_case cases[] = {
                // Straight along y: the y half extent.
                {box, {{1e9, 10.0, 0.0}, 1.f}, 7.f},
                // In the turned box's axes world z is its x.
                {turned_box, {{1e9, 0.0, 10.0}, 1.f}, 8.f},
                {offset_box, {{1e9, 0.0, 10.0}, 1.f}, 6.f},
                // Diagonal: dir (0.6, 0.8, 0) leaves the cube through y at 1.25.
                {cube, {{3.0, 4.0, 0.0}, 0.f}, 3.75f},
                // Coinciding centres use the first axis.
                {box, {{1e9, 0.0, 0.0}, 0.5f}, -1.5f},
                // Reaching into the box.
                {box, {{1e9, 0.0, 3.5}, 1.f}, -0.5f},
            };
            for (const separation_case& c : cases)
            {
                EXPECT_FLOAT_EQ(get_box_sphere_separation(c.box, c.sphere), c.expected);
            }
        }
    } // namespace
} // namespace velk
