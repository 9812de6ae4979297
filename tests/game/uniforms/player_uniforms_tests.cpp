#include "engine/random/random_stream.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/players/player_definition.h"
#include "game/uniforms/player_uniforms.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"
#include "tests/game/test_world/validation_error_list.h"
#include "tests/game/uniforms/uniforms_test_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;
        using velk::testing::uniforms_test;
        using velk::testing::validation_error_list;

        resource_ptr<player_definition> player_uniforms_reference(const char* id)
        {
            resource_ptr<player_definition> reference;
            reference.set_id(resource_id(id));
            return reference;
        }

        std::vector<std::string> player_pickable_ids(const player_uniforms& group)
        {
            std::vector<std::string> ids;
            for (const resource_ptr<player_definition>& each : group.pickable_players)
            {
                ids.push_back(each.get_id().get_text());
            }
            return ids;
        }

        TEST_F(uniforms_test, player_patches_append_pickable_players_until_one_overwrites)
        {
            write("base", "player",
                  R"({"pickable_players": ["a", "b"], "dominant_culture_influence_points_gained_duration": [1, 2],
                      "refund_percentage": 0.5, "alliance": {"max_alliance_lock_duration": 900,
                      "alliance_offer_duration": 60, "alliance_types": {"cease_fire": {}, "share_vision": {},
                      "synergy": {}}}, "max_fleet_count": 7})");
            write("mod_a", "player",
                  R"({"pickable_players": ["c"], "dominant_culture_influence_points_gained_duration": [],
                      "npc": {"npc_level_minimum_fleet_supply_thresholds": [1, 2, 3, 4],
                      "break_alliance_duration": 5}})");
            setup("player");
            const player_uniforms& group = uniforms.player;
            EXPECT_EQ(player_pickable_ids(group), (std::vector<std::string>{"a", "b", "c"}));
            // An empty culture list leaves the one before.
            EXPECT_EQ(group.dominant_culture_influence_points_gained_duration, (std::vector<f32>{1.f, 2.f}));
            EXPECT_EQ(group.refund_percentage, 0.5f);
            EXPECT_EQ(group.alliance.max_alliance_lock_duration, 900.f);
            EXPECT_EQ(group.alliance.alliance_offer_duration, 60.f);
            EXPECT_EQ(group.npc.npc_level_minimum_fleet_supply_thresholds, (std::array<i32, 4>{1, 2, 3, 4}));
            EXPECT_EQ(group.npc.break_alliance_duration, 5.f);
            EXPECT_EQ(group.max_fleet_count, 7u);
            // No patch names the rally speeds: they keep their defaults.
            EXPECT_EQ(group.fleet_factory_rally_subspace_speed, 1.f);
            EXPECT_EQ(group.fleet_factory_rally_hyperspace_speed, 1.f);

            write("mod_b", "player", R"({"overwrite_pickable_players": true, "pickable_players": ["d"],
                                         "alliance": {"alliance_types": {"cease_fire": {}, "share_vision": {},
                                         "synergy": {}}}})");
            setup("player");
            EXPECT_EQ(player_pickable_ids(group), std::vector<std::string>{"d"});
            // "alliance" replaces the whole group.
            EXPECT_EQ(group.alliance.max_alliance_lock_duration, 0.f);
        }

        TEST(player_uniforms_test, checksum_worked_by_hand_leaves_out_picks_and_skybox)
        {
            player_uniforms group;
            group.marginal_tax_rate_levels.credits = {{std::nullopt, 0.f}, {2.f, 0.25f}};
            group.dominant_culture_influence_points_gained_duration = {3.f};
            group.refund_percentage = 0.5f;
            group.alliance.max_alliance_lock_duration = 900.f;
            group.max_fleet_count = 7;

            // Credits: the first level's checksum is F(0) (all bits set); the
            // second's 1 + F(2) + F(0.25), weighed 2. Metal and crystal are
            // empty, counting 1 at positions 2 and 3.
            EXPECT_EQ(fletcher32_of(0.f), 0xFFFFFFFFu);
            const u32 credits = fletcher32_of(0.f) + (1u + fletcher32_of(2.f) + fletcher32_of(0.25f)) * 2u;
            u32 expected = credits * 1u + 1u * 2u + 1u * 3u;
            expected += fletcher32_of(3.f);
            expected += fletcher32_of(0.5f) + 5u * fletcher32_of(0.f);
            expected += fletcher32_of(900.f) + fletcher32_of(0.f);
            expected += 6u;
            // The NPC record with nothing set: four zero supply thresholds
            // weighted 1 to 4 (0 counting as 1), four F(0) demand thresholds
            // weighted the same, F of its cooldown and of its break delay.
            expected += 1u + 2u + 3u + 4u + 10u * fletcher32_of(0.f) + fletcher32_of(0.f) + fletcher32_of(0.f);
            expected += fletcher32_of(u64{7}) + fletcher32_of(1.f) + fletcher32_of(1.f) + fletcher32_of(0.f);
            u32 checksum = 0;
            group.make_checksum(checksum);
            EXPECT_EQ(checksum, expected);

            group.pickable_players.push_back(player_uniforms_reference("x"));
            group.fallback_theme_picker_skybox = resource_id("sky");
            u32 unchanged = 0;
            group.make_checksum(unchanged);
            EXPECT_EQ(unchanged, expected);
        }

        TEST(player_uniforms_test, validation_reports_missing_parts_in_order_and_bad_tax_levels)
        {
            test_world world;
            player_uniforms group;
            // The test faction has none of the lobby's parts.
            group.pickable_players.push_back(player_uniforms_reference("test_player"));
            group.marginal_tax_rate_levels.metal = {{std::nullopt, 0.1f}, {0.f, 0.2f}, {1.f, -0.5f}};
            group.npc.npc_level_minimum_fleet_supply_thresholds = {0, -1, 5, -7};
            uniforms_validation_params params(test_world_data::get().uniforms());
            group.validate(params);
            EXPECT_EQ(params.get_errors(),
                      (std::vector<std::string>{"pickable_player 'test_player' requires fleet",
                                                "pickable_player 'test_player' requires gui (used in lobby)",
                                                "pickable_player 'test_player' requires victory_gui",
                                                "pickable_player 'test_player' requires sounds",
                                                "pickable_player 'test_player' requires ai", "rate_taxable must be > 0",
                                                "tax_rate must be >= 0",
                                                "'npc_level_minimum_fleet_supply_thresholds[1]' must be >= 0",
                                                "'npc_level_minimum_fleet_supply_thresholds[3]' must be >= 0"}));
        }

        TEST_F(uniforms_test, player_npc_block_reads_checks_and_checksums_its_markets_tags_and_alliances)
        {
            write("base", "player",
                  R"({"npc": {"npc_level_minimum_fleet_supply_thresholds": [100, 300, 600, 1000],
                      "asset_market": {"demand_level_change_thresholds": [1, 2, 3, 4],
                      "demand_level_change_cooldown_duration": 5, "demand_levels": [
                      {"buy_credits_cost_scalar": -0.5, "sell_credits_received_scalar": 0.5},
                      {"buy_credits_cost_scalar": 1, "sell_credits_received_scalar": -1,
                       "is_visible_in_npc_markets_window": false}], "initial_demand_level": 1},
                      "npc_tags": [{"name": "pirates"}, {"name": "traders"}],
                      "forced_alliances": [{"npcs": ["a", "b"]}], "break_alliance_duration": 5}})");
            setup("player");
            const npc_uniforms& npc = uniforms.player.npc;
            EXPECT_TRUE(npc.is_present);
            EXPECT_EQ(npc.npc_level_minimum_fleet_supply_thresholds, (std::array<i32, 4>{100, 300, 600, 1000}));
            ASSERT_EQ(npc.asset_market.demand_levels.size(), 2u);
            EXPECT_FALSE(npc.asset_market.demand_levels[1].is_visible_in_npc_markets_window);
            EXPECT_EQ(npc.asset_market.initial_demand_level, 1);
            EXPECT_EQ(npc.forced_alliances.at(0).npcs.at(1), resource_id("b"));

            // Worked by hand: thresholds weighted 1 to 4, F of the demand
            // thresholds weighted the same, F(5), each demand level's two F
            // and its flag weighted 1 and 2, the initial level, the tag
            // names' text sums, the alliance's ids ('a' is 97, 'b' 98, each
            // weighted in its list) and F(5).
            const u32 first_level = fletcher32_of(-0.5f) + fletcher32_of(0.5f) + 1u;
            const u32 second_level = fletcher32_of(1.f) + fletcher32_of(-1.f);
            u32 expected = 100u + 600u + 1800u + 4000u;
            expected +=
                fletcher32_of(1.f) + 2u * fletcher32_of(2.f) + 3u * fletcher32_of(3.f) + 4u * fletcher32_of(4.f);
            expected += fletcher32_of(5.f) + first_level + 2u * second_level + 1u;
            expected += make_text_checksum("pirates") + 2u * make_text_checksum("traders");
            expected += 97u + 2u * 98u;
            expected += fletcher32_of(5.f);
            EXPECT_EQ(npc.make_checksum(), expected);

            // Each broken block with its messages; an absent block checks
            // only its thresholds.
            const auto errors = [](const npc_uniforms& block) {
                validation_error_list list;
                block.validate(list);
                return list.errors;
            };
            EXPECT_TRUE(errors(npc).empty());
            npc_uniforms absent;
            EXPECT_TRUE(errors(absent).empty());
            npc_uniforms broken = npc;
            broken.asset_market.demand_level_change_cooldown_duration = -1.f;
            broken.asset_market.initial_demand_level = 2;
            broken.npc_tags = {{"a", {}}, {"b", {}}, {"a", {}}, {"b", {}}, {"a", {}}};
            EXPECT_EQ(errors(broken), (std::vector<std::string>{"'demand_level_change_cooldown_duration' must be >= 0",
                                                                "initial_demand_level is out of bounds",
                                                                "duplicate npc_tags found : [a, b]"}));
            broken = npc;
            broken.asset_market.demand_levels.clear();
            broken.asset_market.initial_demand_level = -1;
            EXPECT_EQ(errors(broken), (std::vector<std::string>{"'demand_levels.size' must be > 0",
                                                                "initial_demand_level is out of bounds"}));
        }

        TEST(player_uniforms_test, picks_draw_uniformly_fall_back_with_a_warning_and_refuse_unknown_ids)
        {
            test_world world;
            player_uniforms group;
            random_stream random(3);
            player_pick random_pick;
            random_pick.is_random = true;
            EXPECT_EQ(group.pick_player_definition(random, random_pick, false), nullptr);

            group.pickable_players.push_back(player_uniforms_reference("test_player"));
            group.pickable_players.push_back(player_uniforms_reference("test_player_builder"));
            const player_definition& builder = test_world_data::get().player("test_player_builder");
            const player_definition& unity = test_world_data::get().player("test_player_with_unity");

            // One draw of next_index(2) from the stream.
            random_stream expected_stream(3);
            const u64 drawn = expected_stream.next_index(u64{2});
            EXPECT_EQ(group.pick_player_definition(random, random_pick, false), group.pickable_players[drawn].get());
            EXPECT_EQ(random, expected_stream);

            player_pick named;
            named.definition = player_uniforms_reference("test_player_builder");
            EXPECT_EQ(group.pick_player_definition(random, named, false), &builder);

            named.definition = player_uniforms_reference("test_player_with_unity");
            EXPECT_EQ(group.pick_player_definition(random, named, true), &unity);
            handler_recorder recorder(error_handler_result::skip, true);
            EXPECT_EQ(group.pick_player_definition(random, named, false), group.pickable_players[0].get());
            EXPECT_EQ(recorder.log_texts(),
                      std::vector<std::string>{
                          "WARNING: non_random race not found in pickable_players : 'test_player_with_unity'"});

            // A pickable id that names no loaded definition is none, never an assertion.
            group.pickable_players[0] = player_uniforms_reference("no_such_player");
            named.definition = {};
            EXPECT_EQ(group.pick_player_definition(random, named, false), nullptr);
            EXPECT_EQ(random, expected_stream);
        }
    } // namespace
} // namespace velk
