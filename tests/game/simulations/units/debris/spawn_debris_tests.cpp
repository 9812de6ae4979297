#include "engine/random/random_stream.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/debris/spawn_debris.h"
#include "game/simulations/units/debris/unit_debris_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/loot/unit_loot_data.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_name_data.h"
#include "game/uniforms/debris_uniforms.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/state_text.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        std::vector<unit*> spawn_debris_test_pieces(test_world& world)
        {
            std::vector<unit*> pieces;
            for (unit* each : world.sim.get_units().get_all_units())
            {
                if (each->get_debris_data() != nullptr)
                {
                    pieces.push_back(each);
                }
            }
            return pieces;
        }

        float3 spawn_debris_test_direction(random_stream& stream)
        {
            const f32 x = stream.next_float(-1.f, 1.f);
            const f32 y = stream.next_float(-1.f, 1.f);
            const f32 z = stream.next_float(-1.f, 1.f);
            return float3(x, y, z).get_normalized_or_x_axis();
        }

        // One piece as the spawn should make it, drawn from a copy of the
        // simulation's stream in the same order.
        struct spawn_debris_expected_piece
        {
            std::string definition;
            u32 release_tick = 0;
            double3 position;
            float3x3 basis;
            float3 linear_velocity;
            float3 angular_velocity;
            u8 skin_offset = 0;
        };

        struct spawn_debris_test_turn
        {
            f32 min_value = 0.f;
            f32 max_value = 2.f * std::numbers::pi_v<f32>;
        };

        // A generic piece of the fragment (lifetime 1 s, no draw) or the
        // chunk (lifetime 2..3 s) from the hulk (box of half extents 5 at
        // its centre) at rest at `at` with an identity basis.
        spawn_debris_expected_piece spawn_debris_test_generic(random_stream& stream, const std::string& definition,
                                                              u32 now, const double3& at, const float3& drift)
        {
            spawn_debris_expected_piece piece;
            piece.definition = definition;
            const f32 lifetime = definition == "test_debris_chunk" ? stream.next_float(2.f, 3.f) : 1.f;
            piece.release_tick = now + static_cast<u32>(std::ceil(static_cast<f64>(lifetime) * 99.99999));
            const float3 direction = spawn_debris_test_direction(stream);
            piece.linear_velocity = direction * stream.next_float(10.f, 20.f) + drift;
            const float3 axis = spawn_debris_test_direction(stream);
            piece.angular_velocity = axis * stream.next_float(0.5f, 1.f);
            const f32 x = stream.next_float(-5.f, 5.f);
            const f32 y = stream.next_float(-5.f, 5.f);
            const f32 z = stream.next_float(-5.f, 5.f);
            piece.position = at + double3{x, y, z};
            piece.basis = stream.next_rotation(spawn_debris_test_turn{});
            piece.skin_offset = static_cast<u8>(stream.next_integer(0, 100));
            return piece;
        }

        // test_debris_hulk: the group "test_debris_group" (small: fragment,
        // chunk; large: chunk) with two small pieces (no count draw) and 0..1
        // large ones, the wreck's custom fragment, then loot of test_ship
        // named "common.ok" with 100..200 credits and exactly 30 crystal.
        TEST(spawn_debris_test, generic_pieces_then_custom_pieces_then_loot_in_one_fixed_draw_order)
        {
            test_world world;
            unit* const well = world.place_gravity_well({0.0, 20.0, 0.0});
            const double3 at{100.0, 0.0, 0.0};
            unit* const hulk = world.create_unit("test_debris_hulk", well, nullptr, at);
            ASSERT_TRUE(hulk->get_health().try_make_dead(world.sim, {}));
            const u32 now = world.sim.get_current_tick().value();
            const float3 drift = hulk->get_physics_data().rigid_body.linear_velocity;
            const float3 spin = hulk->get_physics_data().rigid_body.angular_velocity;

            random_stream expected = world.sim.peek_random_stream();
            const std::vector<std::string> small = {"test_debris_fragment", "test_debris_chunk"};
            std::vector<spawn_debris_expected_piece> pieces;
            for (int i = 0; i < 2; ++i)
            {
                const std::string& definition = small[expected.next_integer(0, 1)];
                pieces.push_back(spawn_debris_test_generic(expected, definition, now, at, drift));
            }
            const i32 large = expected.next_i32(0, 1);
            for (i32 i = 0; i < large; ++i)
            {
                expected.next_integer(0, 0);
                pieces.push_back(spawn_debris_test_generic(expected, "test_debris_chunk", now, at, drift));
            }
            spawn_debris_expected_piece custom;
            custom.definition = "test_debris_fragment";
            custom.release_tick = now + 100;
            const float3 direction = spawn_debris_test_direction(expected);
            custom.linear_velocity = direction * expected.next_float(10.f, 20.f) + drift;
            const float3 axis = spawn_debris_test_direction(expected);
            custom.angular_velocity = axis * expected.next_float(0.5f, 1.f);
            custom.position = at + double3{0.0, 0.0, 4.0};
            custom.basis = float3x3{{0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}};
            custom.skin_offset = static_cast<u8>(expected.next_integer(0, 100));
            pieces.push_back(custom);
            const u8 loot_skin = static_cast<u8>(expected.next_integer(0, 100));
            const f32 credits = expected.next_float(100.f, 200.f);

            world.listener.clear();
            spawn_debris(world.sim, *hulk);
            EXPECT_EQ(random_stream(world.sim.peek_random_stream()).next_raw(), random_stream(expected).next_raw());
            std::vector<std::string> expected_events;
            for (const spawn_debris_expected_piece& piece : pieces)
            {
                expected_events.push_back("unit_definition_used " + piece.definition + " none " +
                                          std::to_string(piece.skin_offset));
            }
            expected_events.push_back("unit_definition_used test_ship none " + std::to_string(loot_skin));
            EXPECT_EQ(world.listener.events_starting_with("unit_definition_used"), expected_events);

            world.commit();
            const std::vector<unit*> made = spawn_debris_test_pieces(world);
            ASSERT_EQ(made.size(), pieces.size());
            for (u64 i = 0; i < pieces.size(); ++i)
            {
                SCOPED_TRACE(i);
                const unit& piece = *made[i];
                EXPECT_EQ(piece.get_definition()->get_id().get_text(), pieces[i].definition);
                EXPECT_EQ(piece.get_current_gravity_well(), well);
                EXPECT_EQ(piece.get_debris_data()->release_tick.value(), pieces[i].release_tick);
                EXPECT_EQ(piece.get_position(), pieces[i].position);
                EXPECT_EQ(piece.get_transform().basis.to_array(), pieces[i].basis.to_array());
                EXPECT_EQ(piece.get_physics_data().rigid_body.linear_velocity, pieces[i].linear_velocity);
                EXPECT_EQ(piece.get_physics_data().rigid_body.angular_velocity, pieces[i].angular_velocity);
                EXPECT_EQ(piece.get_random_skin_offset(), pieces[i].skin_offset);
            }

            // The loot lies in the well's plane with the wreck's flat drift.
            unit* const loot = world.sim.get_units()._loot_units.back();
            EXPECT_EQ(loot->get_definition(), &world.get_unit_definition("test_ship"));
            EXPECT_EQ(loot->get_position(), (double3{100.0, 20.0, 0.0}));
            EXPECT_EQ(loot->get_random_skin_offset(), loot_skin);
            // Without the texts loaded the name keeps the text's id.
            EXPECT_EQ(loot->get_name_data()->name, "common.ok");
            EXPECT_EQ(loot->get_physics_data().rigid_body.linear_velocity, (float3{drift.x, 0.f, drift.z}));
            EXPECT_EQ(loot->get_physics_data().rigid_body.angular_velocity, spin);
            loot_contents contents;
            contents.loot_type = unit_loot_type::wreckage;
            contents.level = 1;
            contents.assets = {credits, 0.f, 30.f};
            contents.experience_given = 25.f;
            EXPECT_EQ(loot->get_loot_data()->get_params(), contents);
        }

        TEST(spawn_debris_test, a_missing_or_empty_group_draws_no_generic_piece_and_the_wreck_drifts_on)
        {
            debris_uniforms& debris = test_world_data::get().uniforms().debris;
            const std::map<std::string, debris_group, std::less<>> kept = debris.groups;
            for (const bool is_missing : {true, false})
            {
                SCOPED_TRACE(is_missing);
                debris.groups.clear();
                if (!is_missing)
                {
                    debris.groups.emplace("test_debris_group", debris_group{});
                }
                test_world world;
                unit* const well = world.place_gravity_well({});
                unit* const hulk = world.create_unit("test_debris_hulk", well);
                ASSERT_TRUE(hulk->get_health().try_make_dead(world.sim, {}));
                hulk->get_physics_data().rigid_body.linear_velocity = {3.f, 0.f, 4.f};
                // No count draw: the custom piece's direction comes first.
                random_stream expected = world.sim.peek_random_stream();
                const float3 direction = spawn_debris_test_direction(expected);
                const f32 speed = expected.next_float(10.f, 20.f);
                spawn_debris(world.sim, *hulk);
                world.commit();
                const std::vector<unit*> made = spawn_debris_test_pieces(world);
                ASSERT_EQ(made.size(), 1u);
                EXPECT_EQ(made.front()->get_definition(), &world.get_unit_definition("test_debris_fragment"));
                const float3 drift{3.f, 0.f, 4.f};
                EXPECT_EQ(made.front()->get_physics_data().rigid_body.linear_velocity, direction * speed + drift);
                EXPECT_EQ(hulk->get_physics_data().rigid_body.linear_velocity, drift);
                EXPECT_TRUE(hulk->get_move().is_idle());
            }
            debris.groups = kept;
        }

        // test_debris_wreck: one custom piece, test_debris_fragment (lifetime
        // 1 s, linear speed 10..20, angular speed 0.5..1, at (0, 0, 4) turned
        // a quarter about y).
        TEST(spawn_debris_test, a_custom_piece_sits_on_the_hull_with_its_drawn_drift_and_lifetime)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const wreck = world.create_unit("test_debris_wreck", well, nullptr, {100.0, 0.0, 0.0});
            ASSERT_TRUE(wreck->get_health().try_make_dead(world.sim, {}));
            const u32 now = world.sim.get_current_tick().value();

            random_stream expected = world.sim.peek_random_stream();
            const float3 direction = spawn_debris_test_direction(expected);
            const f32 linear_speed = expected.next_float(10.f, 20.f);
            const float3 axis = spawn_debris_test_direction(expected);
            const f32 angular_speed = expected.next_float(0.5f, 1.f);
            const u8 skin_offset = static_cast<u8>(expected.next_integer(0, 100));

            spawn_debris(world.sim, *wreck);
            // Nine draws: the lifetime range is a single value.
            EXPECT_EQ(random_stream(world.sim.peek_random_stream()).next_raw(), random_stream(expected).next_raw());
            world.commit();
            const std::vector<unit*> pieces = spawn_debris_test_pieces(world);
            ASSERT_EQ(pieces.size(), 1u);
            unit* const piece = pieces.front();
            EXPECT_EQ(piece->get_definition(), &world.get_unit_definition("test_debris_fragment"));
            EXPECT_EQ(piece->get_current_gravity_well(), well);
            EXPECT_EQ(piece->get_position(), (double3{100.0, 0.0, 4.0}));
            EXPECT_EQ(piece->get_transform().basis.r0, (float3{0.f, 0.f, -1.f}));
            EXPECT_EQ(piece->get_debris_data()->release_tick.value(), now + 100);
            EXPECT_EQ(piece->get_physics_data().rigid_body.linear_velocity, direction * linear_speed);
            EXPECT_EQ(piece->get_physics_data().rigid_body.angular_velocity, axis * angular_speed);
            EXPECT_EQ(piece->get_random_skin_offset(), skin_offset);
        }

        TEST(spawn_debris_test, the_queue_spawns_at_the_debris_time_and_the_piece_goes_at_its_release_tick)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            world.run_until_tick(1000);
            unit* const wreck = world.create_unit("test_debris_wreck", well);
            ASSERT_TRUE(wreck->get_health().try_make_dead(world.sim, {}));
            // Debris at 12.5 s: spawned at the end of tick 1250, released at
            // the end of tick 1350.
            world.run_until_tick(1249);
            EXPECT_TRUE(spawn_debris_test_pieces(world).empty());
            world.run_until_tick(1250);
            ASSERT_EQ(spawn_debris_test_pieces(world).size(), 1u);
            EXPECT_EQ(spawn_debris_test_pieces(world).front()->get_debris_data()->release_tick.value(), 1350u);
            world.run_until_tick(1349);
            EXPECT_EQ(spawn_debris_test_pieces(world).size(), 1u);
            world.run_until_tick(1350);
            EXPECT_TRUE(spawn_debris_test_pieces(world).empty());

            // A wreck outside every well leaves nothing and draws nothing.
            unit* const drifting = world.create_unit("test_debris_wreck");
            ASSERT_TRUE(drifting->get_health().try_make_dead(world.sim, {}));
            const random_stream before = world.sim.peek_random_stream();
            spawn_debris(world.sim, *drifting);
            world.commit();
            EXPECT_TRUE(spawn_debris_test_pieces(world).empty());
            EXPECT_EQ(random_stream(world.sim.peek_random_stream()).next_raw(), random_stream(before).next_raw());
        }
        TEST(spawn_debris_test, loot_contents_keep_their_keys_and_refuse_an_unknown_loot_type)
        {
            test_world world;
            loot_contents written;
            written.loot_type = unit_loot_type::wreckage;
            written.level = 2;
            written.assets = {150.f, 0.f, 30.f};
            written.exotics.push_back({exotic_type_index{1}, 3});
            written.experience_given = 25.f;
            const std::string text = velk::testing::write_state_text(world, written);
            loot_contents read;
            EXPECT_TRUE(velk::testing::read_state_text(world, text, read).empty()) << text;
            EXPECT_EQ(read, written);
            EXPECT_EQ(make_checksum(written), 1u + 2u + make_checksum_asset_values(written.assets) +
                                                  make_checksum_exotic_counts(written.exotics) + fletcher32_of(25.f));

            loot_contents refused;
            const std::vector<std::string> errors = velk::testing::read_state_text(
                world,
                R"({"loot_type": 2, "level": 0, "assets": {}, "exotics": [], "experience_given": 0, "artifact": ""})",
                refused);
            EXPECT_EQ(errors, std::vector<std::string>{"enum out of range. key=loot_type value=2"});
            EXPECT_EQ(refused.loot_type, unit_loot_type::derelict);
        }
    } // namespace
} // namespace velk
