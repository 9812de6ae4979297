#include "game/simulations/abilities/ability.h"
#include "game/simulations/abilities/ability_levels.h"
#include "game/simulations/abilities/simulation_abilities.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/commands/debug_action_command.h"
#include "game/simulations/commands/unit_order_commands.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        // Two ships of player 0 and one of player 1, each carrying at index
        // 0 either the levelled ability (internal levels; next levels need
        // unit levels 1 and 5; casts itself) or the active one (used by
        // hand only), and at index 1 a unity ability (no active actions).
        struct ability_command_scene
        {
            ability_command_scene()
            {
                world.add_player(0);
                world.add_player(1);
                unit* const well = world.place_gravity_well({});
                levelled = world.create_unit("test_ship", well, world.sim.get_players().get_all_players()[0],
                                             {100.0, 0.0, 0.0});
                active = world.create_unit("test_ship", well, world.sim.get_players().get_all_players()[0],
                                           {200.0, 0.0, 0.0});
                enemy = world.create_unit("test_ship", well, world.sim.get_players().get_all_players()[1],
                                          {300.0, 0.0, 0.0});
                give_abilities(*levelled, "test_levelled_ability");
                give_abilities(*active, "test_active_ability");
                give_abilities(*enemy, "test_levelled_ability");
            }

            void give_abilities(unit& owner, const char* first)
            {
                entity_definition_factories& factories = test_world_data::get().factories();
                for (const char* id : {first, "test_unity_ability_a"})
                {
                    owner.get_abilities().get_abilities().push_back(
                        world.sim.get_abilities().create_ability(factories.ability.get_definition(resource_id(id))));
                }
            }

            void execute(command& executed, player_index player = player_index(0))
            {
                world.run_tick([&](simulation_tick) { executed.execute(world.sim, player); });
            }

            simulation_checksum checksum() const
            {
                return world.sim.make_checksum(simulation_checksum_quality::full, nullptr);
            }

            test_world world;
            unit* levelled = nullptr;
            unit* active = nullptr;
            unit* enemy = nullptr;
        };

        ability& ability_at(unit* owner, std::size_t index)
        {
            return *owner->get_abilities().get_abilities()[index];
        }

        std::unique_ptr<increase_ability_level_command> make_increase(const unit* owner, u8 index = 0)
        {
            auto increase = std::make_unique<increase_ability_level_command>();
            increase->ability_owner_id = owner->get_id();
            increase->ability_index = named_integral<u8>(index);
            return increase;
        }

        TEST(ability_command_execution_test, levels_rise_with_points_and_unit_levels)
        {
            ability_command_scene scene;
            ability& raised = ability_at(scene.levelled, 0);
            u32& points = scene.levelled->get_abilities().unspent_ability_points;
            const std::unique_ptr<increase_ability_level_command> increase = make_increase(scene.levelled);
            EXPECT_EQ(get_increase_ability_level_query(raised, *scene.levelled, scene.levelled->get_owner_player())
                          .get_status(),
                      simulation_query_status_type::increase_ability_level_owner_has_no_available_ability_points);

            // A point buys level 0, which needs no unit level.
            points = 1;
            scene.execute(*increase);
            EXPECT_EQ(raised.get_level(), 0);
            EXPECT_EQ(points, 0u);

            // Level 1 needs unit level 1: the point waits for it, and the
            // level gained brings one more point.
            points = 1;
            scene.execute(*increase);
            EXPECT_EQ(raised.get_level(), 0);
            scene.world.run_tick([&](simulation_tick) {
                scene.levelled->get_levels()->add_experience(scene.world.sim, add_experience_context::debug, 100.f);
            });
            EXPECT_EQ(points, 2u);
            scene.execute(*increase);
            EXPECT_EQ(raised.get_level(), 1);
            EXPECT_EQ(points, 1u);

            // Level 2 needs unit level 5; then it is the highest of three.
            scene.execute(*increase);
            EXPECT_EQ(raised.get_level(), 1);
            EXPECT_EQ(get_increase_ability_level_query(raised, *scene.levelled, scene.levelled->get_owner_player())
                          .get_status(),
                      simulation_query_status_type::increase_ability_level_owner_not_high_enough_level);
            raised.set_level(scene.world.sim, 2);
            EXPECT_EQ(get_increase_ability_level_query(raised, *scene.levelled, scene.levelled->get_owner_player())
                          .get_status(),
                      simulation_query_status_type::increase_ability_level_already_max_level);

            // Abilities of other level sources take no points, and a unit
            // without an internal-level ability gains none with its level.
            scene.active->get_abilities().unspent_ability_points = 1;
            scene.execute(*make_increase(scene.active, 1));
            EXPECT_FALSE(ability_at(scene.active, 1).has_level());
            scene.world.run_tick([&](simulation_tick) {
                scene.active->get_levels()->add_experience(scene.world.sim, add_experience_context::debug, 100.f);
            });
            EXPECT_EQ(scene.active->get_abilities().unspent_ability_points, 1u);
        }

        TEST(ability_command_execution_test, auto_cast_follows_the_first_ability_found)
        {
            ability_command_scene scene;
            toggle_is_ability_auto_cast_enabled_command toggle;
            toggle.unit_ids = {scene.active->get_id(), scene.levelled->get_id()};
            toggle.ability_index = named_integral<u8>(0);
            // The active ability decides (it is off), but cannot cast itself.
            scene.execute(toggle);
            EXPECT_TRUE(ability_at(scene.levelled, 0).is_auto_cast_enabled());
            EXPECT_FALSE(ability_at(scene.active, 0).is_auto_cast_enabled());

            // With the levelled one first and on, every eligible one goes off.
            toggle.unit_ids = {scene.levelled->get_id(), scene.active->get_id()};
            scene.execute(toggle);
            EXPECT_FALSE(ability_at(scene.levelled, 0).is_auto_cast_enabled());

            // Without active actions nothing casts itself.
            toggle.ability_index = named_integral<u8>(1);
            scene.execute(toggle);
            EXPECT_FALSE(ability_at(scene.levelled, 1).is_auto_cast_enabled());
        }

        TEST(ability_command_execution_test, only_abilities_with_active_actions_are_used)
        {
            ability_command_scene scene;
            use_ability_command use;
            use.user_ids = {scene.levelled->get_id()};
            use.ability_index = named_integral<u8>(1);
            scene.execute(use);
            EXPECT_TRUE(scene.levelled->get_orders().get_orders().empty());
            use.ability_index = named_integral<u8>(0);
            scene.execute(use);
            ASSERT_EQ(scene.levelled->get_orders().get_orders().size(), 1u);
            EXPECT_EQ(scene.levelled->get_orders().get_orders()[0].ability_id, ability_at(scene.levelled, 0).get_id());
        }

        TEST(ability_command_execution_test, debug_level_up_gives_the_next_level_and_its_point)
        {
            ability_command_scene scene;
            debug_action_command level_up;
            level_up.action = debug_action::level_up_units;
            level_up.unit_ids = {scene.levelled->get_id(), scene.levelled->get_id(), entity_id(4000000000u)};
            velk::testing::handler_recorder recorder(error_handler_result::skip, true);
            scene.execute(level_up);
            // Listed twice: the second finds the unit at its last level.
            EXPECT_EQ(scene.levelled->get_levels()->level, 1u);
            EXPECT_EQ(scene.levelled->get_levels()->experience, 0.f);
            EXPECT_EQ(scene.levelled->get_abilities().unspent_ability_points, 1u);
            const std::vector<std::string> logged = recorder.log_texts();
            EXPECT_NE(std::find(logged.begin(), logged.end(), "Unit not found to level_up : 4000000000"), logged.end());
        }

        TEST(ability_command_execution_test, hostile_ability_commands_leave_the_full_checksum_unchanged)
        {
            struct hostile_case
            {
                const char* name;
                std::function<command_ptr(const ability_command_scene&)> make;
            };
            const hostile_case cases[] = {
                {"raise another player's ability",
                 [](const ability_command_scene& scene) { return command_ptr(make_increase(scene.enemy)); }},
                {"raise an ability index past the abilities",
                 [](const ability_command_scene& scene) { return command_ptr(make_increase(scene.levelled, 200)); }},
                {"raise the invalid ability index",
                 [](const ability_command_scene& scene) {
                     std::unique_ptr<increase_ability_level_command> raise = make_increase(scene.levelled);
                     raise->ability_index = named_integral<u8>();
                     return command_ptr(std::move(raise));
                 }},
                {"toggle auto-cast of another player's ship",
                 [](const ability_command_scene& scene) {
                     auto toggle = std::make_unique<toggle_is_ability_auto_cast_enabled_command>();
                     toggle->unit_ids = {scene.enemy->get_id()};
                     toggle->ability_index = named_integral<u8>(0);
                     return command_ptr(std::move(toggle));
                 }},
                {"toggle auto-cast at the invalid index",
                 [](const ability_command_scene& scene) {
                     auto toggle = std::make_unique<toggle_is_ability_auto_cast_enabled_command>();
                     toggle->unit_ids = {scene.levelled->get_id()};
                     return command_ptr(std::move(toggle));
                 }},
                {"use another player's ability",
                 [](const ability_command_scene& scene) {
                     auto use = std::make_unique<use_ability_command>();
                     use->user_ids = {scene.enemy->get_id()};
                     use->ability_index = named_integral<u8>(0);
                     return command_ptr(std::move(use));
                 }},
            };
            for (const hostile_case& each : cases)
            {
                SCOPED_TRACE(each.name);
                ability_command_scene untouched;
                ability_command_scene attacked;
                // The levelled ships hold a point to spend.
                untouched.levelled->get_abilities().unspent_ability_points = 1;
                attacked.levelled->get_abilities().unspent_ability_points = 1;
                untouched.enemy->get_abilities().unspent_ability_points = 1;
                attacked.enemy->get_abilities().unspent_ability_points = 1;
                velk::testing::handler_recorder recorder;
                const command_ptr hostile = each.make(attacked);
                untouched.world.run_tick();
                attacked.execute(*hostile, player_index(0));
                EXPECT_EQ(untouched.checksum(), attacked.checksum());
                EXPECT_TRUE(recorder.asserts().empty());
                EXPECT_TRUE(recorder.alerts().empty());
            }
        }
    } // namespace
} // namespace velk
