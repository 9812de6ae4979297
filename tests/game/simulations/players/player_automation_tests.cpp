#include "engine/random/random_stream.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/automation/player_automation.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/player_uniforms.h"
#include "tests/game/simulations/planets/owned_planet_scene.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        // The tracks' test faction prices its first defense level at 100
        // credits; the reserve multiplier is set for the test and restored.
        struct automation_scene : velk::testing::owned_planet_scene
        {
            explicit automation_scene(f32 multiplier)
                : owned_planet_scene("test_player_tracks"),
                  saved_multiplier(world.sim.get_uniforms().player.auto_upgrade_planet_track_price_threshold_multiplier)
            {
                world.sim.get_uniforms().player.auto_upgrade_planet_track_price_threshold_multiplier = multiplier;
            }
            ~automation_scene()
            {
                world.sim.get_uniforms().player.auto_upgrade_planet_track_price_threshold_multiplier = saved_multiplier;
            }
            automation_scene(const automation_scene&) = delete;
            automation_scene& operator=(const automation_scene&) = delete;

            void step() { owner->automation.auto_upgrade_planet_tracks(world.sim, *owner); }

            f32 saved_multiplier;
        };

        TEST(player_automation_test, an_upgrade_waits_until_the_owner_holds_the_price_times_the_multiplier)
        {
            automation_scene scene(2.f);
            scene.owner->automation.set_feature_enabled(player_automation_feature::auto_upgrade_planet_track_defense,
                                                        true);
            scene.owner->command_state.assets = {199.f, 0.f, 0.f};
            scene.step();
            EXPECT_TRUE(scene.data().track_upgrades.empty());
            scene.owner->command_state.assets = {200.f, 0.f, 0.f};
            scene.step();
            ASSERT_EQ(scene.data().track_upgrades.size(), 1u);
            EXPECT_EQ(scene.data().track_upgrades[0].track_type, planet_track_type::defense);
            EXPECT_EQ(scene.owner->command_state.assets.credits, 100.f);
            // A planet that is upgrading any track waits.
            scene.owner->command_state.assets = {1'000.f, 0.f, 0.f};
            scene.step();
            EXPECT_EQ(scene.data().track_upgrades.size(), 1u);
        }

        TEST(player_automation_test, only_enabled_tracks_draw_from_the_stream)
        {
            automation_scene scene(1.f);
            scene.owner->command_state.assets = {1'000.f, 1'000.f, 1'000.f};
            const random_stream before = scene.world.sim.peek_random_stream();
            scene.step();
            EXPECT_EQ(scene.world.sim.peek_random_stream(), before);
            EXPECT_TRUE(scene.data().track_upgrades.empty());
            // Infinite assets skip the reserve.
            scene.owner->command_state.assets = {150.f, 0.f, 0.f};
            scene.owner->options.set_enabled(player_option::infinite_assets, true);
            scene.owner->automation.set_feature_enabled(player_automation_feature::auto_upgrade_planet_track_defense,
                                                        true);
            scene.world.sim.get_uniforms().player.auto_upgrade_planet_track_price_threshold_multiplier = 100.f;
            scene.step();
            EXPECT_NE(scene.world.sim.peek_random_stream(), before);
            EXPECT_EQ(scene.data().track_upgrades.size(), 1u);
        }
    } // namespace
} // namespace velk
