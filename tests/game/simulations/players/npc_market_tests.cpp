#include "game/simulations/players/npc/npc_state.h"

#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <tuple>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        // Sets the game's NPC uniforms for one test and puts them back.
        struct npc_market_uniforms_scope
        {
            npc_market_uniforms_scope() : saved(test_world_data::get().uniforms().player.npc) {}
            ~npc_market_uniforms_scope() { test_world_data::get().uniforms().player.npc = saved; }
            npc_uniforms& get() { return test_world_data::get().uniforms().player.npc; }

            npc_uniforms saved;
        };

        TEST(npc_market_test, the_npc_level_is_the_first_threshold_covering_the_highest_supply_ever_used)
        {
            npc_market_uniforms_scope uniforms;
            uniforms.get().npc_level_minimum_fleet_supply_thresholds = {6, 10, 16, 20};
            test_world world;
            // No playable player: the highest supply counts as 0.
            world.add_npc_player(10);
            EXPECT_EQ(get_npc_level(world.sim), 0);
            player* first = world.add_player(0);
            player* second = world.add_player(1);
            unit* const well = world.place_gravity_well({});

            // Each step adds one unit of the supply to a player, then the
            // expected level: the greatest highest supply over the playable
            // players counts, whoever holds it.
            const std::vector<std::tuple<player*, std::string_view, i32>> steps = {
                {first, "test_supply_6", 0},  // 6 is at the first threshold
                {second, "test_supply_8", 1}, // the second player's 8
                {first, "test_supply_3", 1},  // 9 against 8
                {first, "test_supply_3", 2},  // 12
                {first, "test_supply_3", 2},  // 15
                {first, "test_supply_3", 3},  // 18 is within the last threshold
                {first, "test_supply_3", 3},  // 21 is past every threshold
            };
            for (const auto& [owner, definition, level] : steps)
            {
                world.create_unit(definition, well, owner);
                EXPECT_EQ(get_npc_level(world.sim), level) << owner->units.get_highest_used_supply();
            }
        }
    } // namespace
} // namespace velk
