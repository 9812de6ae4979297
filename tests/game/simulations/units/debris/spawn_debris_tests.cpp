#include "engine/random/random_stream.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/debris/spawn_debris.h"
#include "game/simulations/units/debris/unit_debris_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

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
    } // namespace
} // namespace velk
