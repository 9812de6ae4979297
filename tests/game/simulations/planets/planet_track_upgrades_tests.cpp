#include "engine/resources/resource_id.h"
#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/commands/structure_commands.h"
#include "game/simulations/planets/can_upgrade_planet_track_query.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_option.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/player_uniforms.h"
#include "tests/game/simulations/planets/owned_planet_scene.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        // A terran planet owned by player 0 of the tracks' test faction:
        // development prices 100, then 200 and 20 metal, then 300 credits
        // (10, 20, 30 s); surveying 50 metal for 4 s; mining level 1 needs
        // research.
        struct tracks_scene : velk::testing::owned_planet_scene
        {
            tracks_scene() : owned_planet_scene("test_player_tracks") {}

            planet_track_level level_of(planet_track_type type) const
            {
                return data().tracks[static_cast<std::size_t>(type)].current_level;
            }

            simulation_query_status_type status_of(const velk::player* player, planet_track_type type) const
            {
                return can_upgrade_planet_track_query(*planet, world.sim, player, type, false).get_status().get_type();
            }
        };

        TEST(planet_track_upgrades_test, the_query_checks_owner_top_assets_then_research_and_the_queue_pays_now)
        {
            tracks_scene scene;
            EXPECT_EQ(scene.status_of(scene.other, planet_track_type::defense),
                      simulation_query_status_type::unit_is_not_owned_by_player);
            EXPECT_EQ(scene.status_of(scene.owner, planet_track_type::defense),
                      simulation_query_status_type::insufficient_credits);
            scene.owner->command_state.assets = {1000.f, 10.f, 0.f};

            buff_trigger_recorder triggers;
            const can_upgrade_planet_track_query first =
                scene.data().try_upgrade_track(scene.world.sim, *scene.owner, planet_track_type::defense, false);
            ASSERT_TRUE(first.is_ok());
            EXPECT_EQ(first.price, (asset_values{100.f, 0.f, 0.f}));
            EXPECT_EQ(first.unmodified_duration, 10.f);
            EXPECT_EQ(first.duration, 10.f);
            EXPECT_EQ(scene.owner->command_state.assets, (asset_values{900.f, 10.f, 0.f}));
            ASSERT_EQ(scene.data().track_upgrades.size(), 1u);
            EXPECT_EQ(scene.data().track_upgrades[0].price, first.price);
            EXPECT_EQ(triggers.runs.size(), 1u);

            // Defense has two levels: the queued one is its top.
            EXPECT_EQ(scene.status_of(scene.owner, planet_track_type::defense),
                      simulation_query_status_type::planet_track_level_is_already_max);
            // The planet's future level 1 prices mining at the second entry:
            // the metal is short before the research is asked.
            EXPECT_EQ(scene.status_of(scene.owner, planet_track_type::mining),
                      simulation_query_status_type::insufficient_metal);
            scene.owner->command_state.assets.metal = 100.f;
            EXPECT_EQ(scene.status_of(scene.owner, planet_track_type::mining),
                      simulation_query_status_type::research_prerequisites_not_met);
            scene.owner->research.completed_research_subjects.push_back("research_subject_default");
            const can_upgrade_planet_track_query mining(*scene.planet, scene.world.sim, scene.owner,
                                                        planet_track_type::mining, false);
            EXPECT_TRUE(mining.is_ok());
            EXPECT_EQ(mining.price, (asset_values{200.f, 20.f, 0.f}));
            EXPECT_EQ(mining.unmodified_duration, 20.f);
            // Surveying has its own list, at its own future level.
            const can_upgrade_planet_track_query surveying(*scene.planet, scene.world.sim, scene.owner,
                                                           planet_track_type::surveying, false);
            EXPECT_TRUE(surveying.is_ok());
            EXPECT_EQ(surveying.price, (asset_values{0.f, 50.f, 0.f}));
            EXPECT_EQ(surveying.max_level, planet_track_level{3});

            // A refused query changes nothing.
            scene.owner->command_state.assets = {};
            EXPECT_FALSE(scene.data()
                             .try_upgrade_track(scene.world.sim, *scene.owner, planet_track_type::mining, false)
                             .is_ok());
            EXPECT_EQ(scene.data().track_upgrades.size(), 1u);
        }

        TEST(planet_track_upgrades_test, only_the_first_upgrade_that_may_progress_advances_and_completes_at_one)
        {
            tracks_scene scene;
            planet_data& data = scene.data();
            // Mining level 1 waits for research; surveying takes 4 s.
            data.track_upgrades = {{planet_track_type::mining, {}, 20.f, 0.f},
                                   {planet_track_type::surveying, {}, 4.f, 0.f},
                                   {planet_track_type::defense, {}, 10.f, 0.f}};
            data.update_track_upgrades(scene.world.sim, 1.f);
            EXPECT_EQ(data.track_upgrades[0].progress_percentage, 0.f);
            EXPECT_EQ(data.track_upgrades[1].progress_percentage, 0.25f);
            EXPECT_EQ(data.track_upgrades[2].progress_percentage, 0.f);

            buff_trigger_recorder triggers;
            scene.world.listener.clear();
            for (int i = 0; i < 3; ++i)
            {
                data.update_track_upgrades(scene.world.sim, 1.f);
            }
            EXPECT_EQ(scene.world.listener.events_starting_with("planet_track_upgrade_"),
                      (std::vector<std::string>{"planet_track_upgrade_completed " + scene.planet->to_string(),
                                                "planet_track_upgrade_started " + scene.planet->to_string()}));
            EXPECT_EQ(scene.level_of(planet_track_type::surveying), planet_track_level{1});
            // Surveying leaves the planet's level alone.
            EXPECT_EQ(data.current_level, planet_level{0});
            ASSERT_EQ(data.track_upgrades.size(), 2u);
            EXPECT_EQ(data.track_upgrades[0].track_type, planet_track_type::mining);
            EXPECT_EQ(triggers.runs.size(), 1u);

            // With the research met, mining goes first again.
            scene.owner->research.completed_research_subjects.push_back("research_subject_default");
            data.update_track_upgrades(scene.world.sim, 2.f);
            EXPECT_EQ(data.track_upgrades[0].progress_percentage, 0.1f);
            EXPECT_EQ(data.track_upgrades[1].progress_percentage, 0.f);

            // A duration of 0 completes on the next step, as does any with
            // instant build.
            data.track_upgrades[0].unmodified_duration = 0.f;
            data.update_track_upgrades(scene.world.sim, 0.001f);
            EXPECT_EQ(scene.level_of(planet_track_type::mining), planet_track_level{1});
            EXPECT_EQ(data.current_level, planet_level{1});
            scene.owner->options.set_enabled(player_option::instant_build, true);
            data.update_track_upgrades(scene.world.sim, 0.001f);
            EXPECT_EQ(scene.level_of(planet_track_type::defense), planet_track_level{1});
            EXPECT_EQ(data.current_level, planet_level{2});
            EXPECT_TRUE(data.track_upgrades.empty());
        }

        TEST(planet_track_upgrades_test, cancelling_refunds_the_whole_price_before_progress_and_the_fraction_after)
        {
            tracks_scene scene;
            planet_data& data = scene.data();
            player_uniforms& uniforms = scene.world.sim.get_uniforms().player;
            const f32 saved_fraction = uniforms.refund_percentage;
            uniforms.refund_percentage = 0.5f;
            data.track_upgrades = {{planet_track_type::defense, {100.f, 40.f, 0.f}, 10.f, 0.f},
                                   {planet_track_type::surveying, {0.f, 50.f, 0.f}, 4.f, 0.f},
                                   {planet_track_type::defense, {200.f, 0.f, 8.f}, 10.f, 0.f}};

            EXPECT_EQ(can_stop_upgrade_planet_track_query(*scene.planet, scene.world.sim, scene.other,
                                                          planet_track_type::defense)
                          .get_status()
                          .get_type(),
                      simulation_query_status_type::unit_is_not_owned_by_player);
            EXPECT_EQ(can_stop_upgrade_planet_track_query(*scene.planet, scene.world.sim, scene.owner,
                                                          planet_track_type::mining)
                          .get_status()
                          .get_type(),
                      simulation_query_status_type::planet_track_is_not_upgrading);

            // The last queued defense upgrade goes first, whole.
            const can_stop_upgrade_planet_track_query last(*scene.planet, scene.world.sim, scene.owner,
                                                           planet_track_type::defense);
            ASSERT_TRUE(last.is_ok());
            EXPECT_EQ(last.index, std::optional<u64>{2});
            data.stop_track_upgrade(scene.world.sim, *scene.owner, last);
            EXPECT_EQ(scene.owner->command_state.assets, (asset_values{200.f, 0.f, 8.f}));

            // One that progressed gives back the refund fraction.
            data.track_upgrades[0].progress_percentage = 0.3f;
            const can_stop_upgrade_planet_track_query started(*scene.planet, scene.world.sim, scene.owner,
                                                              planet_track_type::defense);
            EXPECT_EQ(started.refund, (asset_values{50.f, 20.f, 0.f}));
            data.stop_track_upgrade(scene.world.sim, *scene.owner, started);
            EXPECT_EQ(scene.owner->command_state.assets, (asset_values{250.f, 20.f, 8.f}));
            ASSERT_EQ(data.track_upgrades.size(), 1u);
            EXPECT_EQ(data.track_upgrades[0].track_type, planet_track_type::surveying);

            // The fraction is clamped to [0, 1].
            uniforms.refund_percentage = 3.f;
            data.track_upgrades[0].progress_percentage = 0.5f;
            EXPECT_EQ(can_stop_upgrade_planet_track_query(*scene.planet, scene.world.sim, scene.owner,
                                                          planet_track_type::surveying)
                          .refund,
                      (asset_values{0.f, 50.f, 0.f}));
            uniforms.refund_percentage = saved_fraction;
        }

        TEST(planet_track_upgrades_test, the_commands_act_only_for_the_owner_and_moves_check_both_indices)
        {
            tracks_scene scene;
            planet_data& data = scene.data();
            scene.owner->command_state.assets = {1000.f, 100.f, 0.f};
            scene.other->command_state.assets = {1000.f, 100.f, 0.f};
            for (const planet_track_type type : {planet_track_type::defense, planet_track_type::surveying})
            {
                upgrade_planet_track_command upgrade;
                upgrade.planet_id = scene.planet->get_id();
                upgrade.track_type = type;
                upgrade.execute(scene.world.sim, scene.other->get_player_index());
                upgrade.execute(scene.world.sim, scene.owner->get_player_index());
            }
            ASSERT_EQ(data.track_upgrades.size(), 2u);
            EXPECT_EQ(scene.other->command_state.assets, (asset_values{1000.f, 100.f, 0.f}));
            EXPECT_EQ(scene.owner->command_state.assets, (asset_values{900.f, 50.f, 0.f}));

            for (const auto& [from, to] : std::vector<std::pair<u64, u64>>{
                     {2, 0}, {0, 2}, {std::numeric_limits<u64>::max(), 0}, {0, std::numeric_limits<u64>::max()}})
            {
                EXPECT_FALSE(data.move_track_upgrade(scene.world.sim, from, to)) << from << " " << to;
            }
            move_upgrade_planet_track_command move;
            move.planet_id = scene.planet->get_id();
            move.from_upgrade_index = 1;
            move.to_upgrade_index = 0;
            move.execute(scene.world.sim, scene.other->get_player_index());
            EXPECT_EQ(data.track_upgrades[0].track_type, planet_track_type::defense);
            move.execute(scene.world.sim, scene.owner->get_player_index());
            EXPECT_EQ(data.track_upgrades[0].track_type, planet_track_type::surveying);

            stop_upgrade_planet_track_command stop;
            stop.planet_id = scene.planet->get_id();
            stop.track_type = planet_track_type::defense;
            stop.execute(scene.world.sim, scene.other->get_player_index());
            EXPECT_EQ(data.track_upgrades.size(), 2u);
            stop.execute(scene.world.sim, scene.owner->get_player_index());
            EXPECT_EQ(data.track_upgrades.size(), 1u);
            EXPECT_EQ(scene.owner->command_state.assets, (asset_values{1000.f, 50.f, 0.f}));
            // A track type past the list is refused without a look.
            stop.track_type = static_cast<planet_track_type>(99);
            stop.execute(scene.world.sim, scene.owner->get_player_index());
            EXPECT_EQ(data.track_upgrades.size(), 1u);
        }

        TEST(planet_track_upgrades_test, granted_levels_respect_research_and_the_price_offset)
        {
            tracks_scene scene;
            planet_data& data = scene.data();
            scene.owner->command_state.assets = {1000.f, 100.f, 0.f};
            std::array<planet_track_level, planet_track_count> levels;
            levels.fill(planet_track_level{});
            levels[static_cast<std::size_t>(planet_track_type::mining)] = planet_track_level{9};

            // Mining level 1 needs research: with research respected nothing
            // is granted.
            data.set_track_levels(scene.world.sim, levels, true, true);
            EXPECT_EQ(scene.level_of(planet_track_type::mining), planet_track_level{0});
            data.set_track_levels(scene.world.sim, levels, false, true);
            EXPECT_EQ(scene.level_of(planet_track_type::mining), planet_track_level{2});
            EXPECT_EQ(data.current_level, planet_level{2});
            EXPECT_EQ(data.development_track_upgrade_price_offset, 2u);
            // Granted with the offset raised: the next price is the first.
            EXPECT_EQ(can_upgrade_planet_track_query(*scene.planet, scene.world.sim, scene.owner,
                                                     planet_track_type::defense, false)
                          .price,
                      (asset_values{100.f, 0.f, 0.f}));

            // Granted without it: the price rises as if bought.
            data.try_increase_track_level(scene.world.sim, planet_track_type::defense, false, false);
            EXPECT_EQ(scene.level_of(planet_track_type::defense), planet_track_level{1});
            EXPECT_EQ(can_upgrade_planet_track_query(*scene.planet, scene.world.sim, scene.owner,
                                                     planet_track_type::research, false)
                          .price,
                      (asset_values{200.f, 20.f, 0.f}));
            // At its top a track is left alone.
            data.try_increase_track_level(scene.world.sim, planet_track_type::defense, false, true);
            EXPECT_EQ(scene.level_of(planet_track_type::defense), planet_track_level{1});
        }

        TEST(planet_track_upgrades_test, surveying_levels_hand_out_their_rewards_and_the_artifact_once)
        {
            tracks_scene scene;
            planet_data& data = scene.data();
            data.hidden_artifact.set_id(resource_id("test_artifact"));
            data.try_increase_track_level(scene.world.sim, planet_track_type::surveying, false, false);
            const asset_values after_first = scene.owner->command_state.assets;
            // Level 2's only reward: 150 crystal.
            scene.world.listener.clear();
            data.try_increase_track_level(scene.world.sim, planet_track_type::surveying, false, false);
            EXPECT_EQ(scene.owner->command_state.assets.crystal, after_first.crystal + 150.f);
            EXPECT_TRUE(data.hidden_artifact.has_id());
            const std::string planet_text = scene.planet->to_string();
            EXPECT_EQ(scene.world.listener.events_starting_with("planet_"),
                      std::vector<std::string>{"planet_assets_surveyed " + planet_text + " 0 0 0 150"});
            // The last level: two exotics, and the artifact is surveyed.
            const u64 exotics_before = scene.owner->command_state.exotic_counts[0];
            scene.world.listener.clear();
            data.try_increase_track_level(scene.world.sim, planet_track_type::surveying, false, false);
            EXPECT_EQ(scene.owner->command_state.exotic_counts[0], exotics_before + 2);
            EXPECT_FALSE(data.hidden_artifact.has_id());
            EXPECT_EQ(scene.world.listener.events_starting_with("exotics_received "),
                      std::vector<std::string>{"exotics_received " + planet_text + " 0 0x2"});
            EXPECT_EQ(scene.level_of(planet_track_type::surveying), planet_track_level{3});
            // Surveyed out: nothing more.
            data.try_increase_track_level(scene.world.sim, planet_track_type::surveying, false, false);
            EXPECT_EQ(scene.level_of(planet_track_type::surveying), planet_track_level{3});
            EXPECT_EQ(scene.owner->command_state.exotic_counts[0], exotics_before + 2);
        }
    } // namespace
} // namespace velk
