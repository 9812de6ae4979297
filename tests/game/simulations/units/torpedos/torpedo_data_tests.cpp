#include "game/simulations/simulation.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/torpedos/torpedo_data.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        // A torpedo of player 0 launched in well a at a ship there.
        struct torpedo_scene
        {
            explicit torpedo_scene(bool can_retarget)
            {
                create_unit_params params = world.make_params("test_torpedo", {100.0, 0.0, 0.0});
                params.current_gravity_well = galaxy.a;
                params.owner_player = owner;
                params.torpedo_params.emplace();
                params.torpedo_params->target_destination = destination{target, std::nullopt};
                params.torpedo_params->enable_steering_time_offset = 0.5f;
                params.torpedo_params->can_retarget = can_retarget;
                torpedo = world.stage_unit(params);
                world.commit();
            }

            torpedo_data& data() { return *torpedo->get_torpedo_data(); }

            test_world world;
            test_world::small_galaxy galaxy = world.place_small_galaxy();
            velk::player* owner = world.add_player(0);
            unit* target = world.create_unit("test_ship", galaxy.a, nullptr, {900.0, 0.0, 0.0});
            unit* torpedo = nullptr;
        };

        TEST(torpedo_data_test, a_launched_torpedo_flies_at_its_target)
        {
            torpedo_scene scene(false);
            EXPECT_EQ(scene.data().get_target(), scene.target);
            EXPECT_EQ(scene.data().enable_steering_time_offset, 0.5f);
            EXPECT_EQ(scene.torpedo->get_links().units.size(), 1u);
            // A living target keeps the torpedo on it, tick after tick.
            scene.world.run_ticks(3);
            EXPECT_EQ(scene.data().get_target(), scene.target);
        }

        TEST(torpedo_data_test, a_dead_target_is_let_go_and_a_new_one_looked_for)
        {
            for (const bool can_retarget : {false, true})
            {
                SCOPED_TRACE(can_retarget);
                torpedo_scene scene(can_retarget);
                ASSERT_TRUE(scene.target->get_health().try_make_dead(scene.world.sim, unit_death_context{}));
                scene.data().update(scene.world.sim);
                EXPECT_FALSE(scene.data().get_target_destination().has_value());
                scene.world.commit();
                EXPECT_TRUE(scene.torpedo->get_links().units.empty());
                // No candidate: the torpedo stays without target and looks
                // again on the next ticks.
                scene.world.run_ticks(2);
                EXPECT_FALSE(scene.data().get_target_destination().has_value());
            }
        }
    } // namespace
} // namespace velk
