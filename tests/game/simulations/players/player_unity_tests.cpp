#include "game/simulations/players/unity/player_unity.h"

#include "engine/utility/fletcher32.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/commands/economy_commands.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/unity/player_unity_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        // A player of the unity definition (abilities a [10, 20, 40] and
        // b [25, 30, 45], three levels each) with its home planet and its
        // abilities made.
        struct unity_world
        {
            unity_world()
            {
                owner = world.add_player(0, "test_player_with_unity");
                unit* const well = world.place_gravity_well({});
                home = world.place_planet(well, {300.0, 0.0, 0.0});
                change_unit_owner_player(world.sim, *home, owner, false, true, true);
                owner->home_planet.set_home_planet(home);
                owner->unity.create_abilities(world.sim, *owner);
            }

            void set_points(f32 points)
            {
                owner->modifiers.unity_points_values.additive = points;
                owner->unity.update_unity_points(world.sim, *owner);
            }

            simulation_query_status_type query(u64 slot) const
            {
                return can_increase_player_unity_ability_level_query(*owner, slot).get_status().get_type();
            }

            // Buys through the player's command, which checks the query.
            void buy(u64 slot)
            {
                increase_player_unity_ability_level_command command;
                command.ability_index = named_integral<u8>(static_cast<u8>(slot));
                command.execute(world.sim, owner->get_player_index());
            }

            std::optional<u8> level(u64 slot) const
            {
                const ability* const held = player_unity::find_ability(*owner, slot);
                return held != nullptr && held->has_level() ? std::optional<u8>(held->get_level()) : std::nullopt;
            }

            test_world world;
            player* owner = nullptr;
            unit* home = nullptr;
        };

        TEST(player_unity_test, creation_makes_the_listed_abilities_in_order_with_full_mana)
        {
            unity_world fixture;
            const player& owner = *fixture.owner;
            ASSERT_EQ(owner.unity_abilities.size(), 2u);
            EXPECT_EQ(owner.unity_abilities[0]->get_definition()->get_id().get_text(), "test_unity_ability_a");
            EXPECT_EQ(owner.unity_abilities[1]->get_definition()->get_id().get_text(), "test_unity_ability_b");
            EXPECT_FALSE(owner.unity_abilities[0]->has_level());
            EXPECT_EQ(owner.unity_abilities[0]->get_max_level(), 2);
            EXPECT_EQ(owner.unity.max_mana, 50.f);
            EXPECT_EQ(owner.unity.current_mana, 50.f);
            EXPECT_EQ(player_unity::find_ability(owner, 2), nullptr);
        }

        TEST(player_unity_test, without_a_home_planet_there_are_no_abilities_but_full_mana)
        {
            test_world world;
            player* const owner = world.add_player(0, "test_player_with_unity");
            handler_recorder recorder(velk::error_handler_result::skip, true);
            owner->unity.create_abilities(world.sim, *owner);
            EXPECT_TRUE(owner->unity_abilities.empty());
            EXPECT_EQ(owner->unity.current_mana, 50.f);
            const std::vector<std::string> logs = recorder.log_texts();
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_EQ(logs[0], fmt::format("WARNING: no intitial home planet exists for '{}'. No unity abilities will "
                                           "be created.",
                                           owner->to_string()));
        }

        TEST(player_unity_test, falling_points_undo_the_latest_purchases_first)
        {
            unity_world fixture;
            fixture.set_points(40.f);
            fixture.buy(0);
            fixture.buy(1);
            const std::vector<player_unity_ability_levels>& stack = fixture.owner->unity.ability_level_stack;
            ASSERT_EQ(stack.size(), 2u);
            EXPECT_EQ(stack[0].total_used_unity_points, 10);
            EXPECT_EQ(stack[1].total_used_unity_points, 35);
            EXPECT_EQ(stack[1].ability_levels, (std::array<u8, 5>{0, 0, 255, 255, 255}));
            EXPECT_EQ(fixture.level(0), 0);
            EXPECT_EQ(fixture.level(1), 0);

            // 30 points no longer cover the second purchase alone.
            fixture.set_points(30.f);
            ASSERT_EQ(stack.size(), 1u);
            EXPECT_EQ(fixture.level(0), 0);
            EXPECT_EQ(fixture.level(1), std::nullopt);

            // Regaining the points does not bring a purchase back; 5 undo both.
            fixture.set_points(40.f);
            EXPECT_EQ(stack.size(), 1u);
            fixture.set_points(5.f);
            EXPECT_TRUE(stack.empty());
            EXPECT_EQ(fixture.level(0), std::nullopt);
            EXPECT_EQ(fixture.owner->unity.current_total_unity_points, 5);
        }

        TEST(player_unity_test, each_level_costs_the_step_between_its_entries)
        {
            unity_world fixture;
            fixture.set_points(19.f);
            // Level 0 needs entry 0 (10).
            can_increase_player_unity_ability_level_query first(*fixture.owner, 0);
            EXPECT_EQ(first.required_unity_points, 10);
            EXPECT_EQ(first.available_unity_points, 19);
            fixture.buy(0);
            // Level 1 needs 20 - 10, with 19 - 10 left.
            can_increase_player_unity_ability_level_query second(*fixture.owner, 0);
            EXPECT_EQ(second.required_unity_points, 10);
            EXPECT_EQ(second.available_unity_points, 9);
            EXPECT_EQ(second.get_status().get_type(), simulation_query_status_type::insufficient_unity_points);
            fixture.buy(0);
            EXPECT_EQ(fixture.level(0), 0);
            fixture.set_points(20.f);
            fixture.buy(0);
            EXPECT_EQ(fixture.level(0), 1);
            EXPECT_EQ(fixture.owner->unity.ability_level_stack.back().total_used_unity_points, 20);
        }

        TEST(player_unity_test, the_query_answers_in_its_order)
        {
            unity_world fixture;
            EXPECT_EQ(fixture.query(2), simulation_query_status_type::player_unity_ability_does_not_exist);
            EXPECT_EQ(fixture.query(0), simulation_query_status_type::insufficient_unity_points);

            // Infinite points buy every level; at the highest the answer is
            // still that it is the highest.
            fixture.owner->options.set_enabled(player_option::infinite_unity_points, true);
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_EQ(fixture.query(0), simulation_query_status_type::ok);
                fixture.buy(0);
            }
            EXPECT_EQ(fixture.level(0), 2);
            EXPECT_EQ(fixture.query(0), simulation_query_status_type::player_unity_ability_is_max_level);
            fixture.buy(0);
            EXPECT_EQ(fixture.owner->unity.ability_level_stack.size(), 3u);

            player* const plain = fixture.world.add_player(1);
            EXPECT_EQ(can_increase_player_unity_ability_level_query(*plain, 0).get_status().get_type(),
                      simulation_query_status_type::player_unity_does_not_exist);
        }

        TEST(player_unity_test, a_level_without_a_stated_requirement_cannot_be_bought)
        {
            unity_world fixture;
            ability_definition short_list(resource_id("test_short_unity_ability"), resource_address{});
            short_list.action_data_source.set(resource_id("test_three_levels"));
            short_list.level_source = ability_level_source::unity_ability_level;
            short_list.total_required_unity_points = {10};

            entity_definition_validation_params params(nullptr);
            short_list.validate(params);
            EXPECT_EQ(params.errors,
                      std::vector<std::string>{"data_source.level_count (3) must be the same as "
                                               "total_required_unity_points.size (1) when "
                                               "level_source=unity_ability_level. data_source=test_three_levels"});

            ability* const replaced = fixture.owner->unity_abilities[1];
            ability* const held = fixture.world.sim.get_abilities().create_ability(short_list);
            fixture.owner->unity_abilities[1] = held;
            fixture.world.sim.get_abilities().release_ability(replaced);
            fixture.set_points(100.f);
            EXPECT_EQ(fixture.query(1), simulation_query_status_type::ok);
            held->set_level(fixture.world.sim, 0);
            EXPECT_EQ(fixture.query(1), simulation_query_status_type::player_unity_ability_is_max_level);
            short_list.total_required_unity_points.clear();
            held->set_level(fixture.world.sim, ability::no_level);
            EXPECT_EQ(fixture.query(1), simulation_query_status_type::player_unity_ability_is_max_level);
            fixture.owner->unity_abilities.pop_back();
            fixture.world.sim.get_abilities().release_ability(held);
        }

        TEST(player_unity_test, points_come_from_the_empire_and_finished_detached_providers)
        {
            unity_world fixture;
            unit* const well = fixture.home->get_current_gravity_well();
            // 12.5 points, rounded down.
            fixture.world.create_unit("test_unity_provider", well, fixture.owner, {600.0, 0.0, 0.0});
            EXPECT_EQ(fixture.owner->unity.current_total_unity_points, 12);
            EXPECT_EQ(fixture.owner->unity.future_total_unity_points, 12);
            fixture.owner->modifiers.unity_points_values = {4.f, 1.f};
            fixture.owner->unity.update_unity_points(fixture.world.sim, *fixture.owner);
            EXPECT_EQ(fixture.owner->unity.current_total_unity_points, 20);
            const player_unity::unity_points parts = fixture.owner->unity.compute_unity_points(*fixture.owner, false);
            EXPECT_EQ(parts.empire, 8.f);
            EXPECT_EQ(parts.planets, 0.f);
            EXPECT_EQ(parts.detached, 12.5f);
        }

        TEST(player_unity_test, mana_stays_within_its_limits)
        {
            unity_world fixture;
            player_unity& unity = fixture.owner->unity;
            unity.current_mana = 10.f;
            unity.add_mana(100.f);
            EXPECT_EQ(unity.current_mana, 50.f);

            // A cost below 0 costs nothing; infinite mana makes every cost 0.
            EXPECT_EQ(unity_mana_cost_query(*fixture.owner, -3.f).amount_to_consume, 0.f);
            const unity_mana_cost_query costly(*fixture.owner, 60.f);
            EXPECT_EQ(costly.get_status().get_type(), simulation_query_status_type::insufficient_unity_mana);
            const unity_mana_cost_query affordable(*fixture.owner, 20.f);
            ASSERT_TRUE(affordable.is_ok());
            unity.consume_mana(affordable);
            EXPECT_EQ(unity.current_mana, 30.f);
            fixture.owner->options.set_enabled(player_option::infinite_unity_mana, true);
            EXPECT_TRUE(unity_mana_cost_query(*fixture.owner, 60.f).is_ok());

            // A lowered maximum pulls the mana down at the next restore.
            fixture.owner->modifiers.unity_max_mana_points_values = {-30.f, 0.f};
            unity.update_mana_limits(*fixture.owner);
            EXPECT_EQ(unity.max_mana, 20.f);
            EXPECT_EQ(unity.current_mana, 30.f);
            unity.restore_mana(0.25f);
            EXPECT_EQ(unity.current_mana, 20.f);
        }

        TEST(player_unity_test, the_checksum_weighs_the_stack_by_position)
        {
            player_unity unity;
            unity.current_total_unity_points = 40;
            unity.future_total_unity_points = 45;
            player_unity_ability_levels first;
            first.ability_levels = {0, 255, 255, 255, 255};
            first.total_used_unity_points = 10;
            player_unity_ability_levels second = first;
            second.ability_levels[1] = 0;
            second.total_used_unity_points = 35;
            unity.ability_level_stack = {first, second};
            // Levels: 0 counts as 1, 255 as itself; weighted by slot 1 to 5.
            const u32 first_sum = 1 * 1 + 255 * 2 + 255 * 3 + 255 * 4 + 255 * 5 + 10;
            const u32 second_sum = 1 * 1 + 1 * 2 + 255 * 3 + 255 * 4 + 255 * 5 + 35;
            const u32 mana = 3u * fletcher32_of(0.f);
            EXPECT_EQ(make_checksum(unity), 40u + 45u + first_sum * 1 + second_sum * 2 + mana);
        }

        TEST(player_unity_test, a_unity_ability_is_used_by_its_targeting_once_it_has_a_level)
        {
            unity_world fixture;
            ability& aimed = *player_unity::find_ability(*fixture.owner, 1);
            EXPECT_EQ(aimed.get_targeting_type(), action_targeting_type::unit_targeted);
            // No level yet: refused with the level status.
            EXPECT_EQ(aimed.get_can_use_status(),
                      simulation_query_status(simulation_query_status_type::ability_level_is_not_valid));
            EXPECT_FALSE(aimed.try_use_unit_targeted_ability(fixture.world.sim, *fixture.home));
            fixture.set_points(40.f);
            fixture.buy(1);
            ASSERT_TRUE(aimed.has_level());
            EXPECT_TRUE(aimed.try_use_unit_targeted_ability(fixture.world.sim, *fixture.home));
            // Another targeting, or an ability without active actions, is
            // refused, never asserted.
            EXPECT_FALSE(aimed.try_use_untargeted_ability(fixture.world.sim));
            EXPECT_FALSE(aimed.try_use_position_targeted_ability(fixture.world.sim, *fixture.home));
            fixture.buy(0);
            EXPECT_FALSE(player_unity::find_ability(*fixture.owner, 0)->try_use_untargeted_ability(fixture.world.sim));
        }

        TEST(player_unity_test, hostile_unity_ability_uses_change_nothing)
        {
            struct use_row
            {
                // Which ability: 0 and 1 the owner's slots, 2 an unknown id,
                // 3 none.
                u32 ability_choice;
                // 0 the home planet, 1 no target, 2 an unknown unit.
                u32 target_choice;
                player_index issuing_player;
            };
            const use_row rows[] = {
                {1, 0, player_index(1)}, {1, 0, player_index(7)}, {1, 0, player_index()},  {2, 0, player_index(0)},
                {3, 0, player_index(0)}, {1, 2, player_index(0)}, {1, 1, player_index(0)}, {0, 0, player_index(0)},
            };
            for (const use_row& row : rows)
            {
                SCOPED_TRACE(::testing::Message() << row.ability_choice << " " << row.target_choice);
                handler_recorder recorder;
                const auto run = [&row](bool is_hostile) {
                    unity_world fixture;
                    fixture.world.add_player(1);
                    fixture.set_points(40.f);
                    fixture.buy(1);
                    use_player_unity_ability_command use;
                    use.ability_id = row.ability_choice < 2
                                         ? player_unity::find_ability(*fixture.owner, row.ability_choice)->get_id()
                                         : (row.ability_choice == 2 ? entity_id(4'000'000'000u) : entity_id());
                    use.target_id = row.target_choice == 0   ? fixture.home->get_id()
                                    : row.target_choice == 2 ? entity_id(3'999'999'999u)
                                                             : entity_id();
                    fixture.world.run_tick([&](simulation_tick) {
                        if (is_hostile)
                        {
                            use.execute(fixture.world.sim, row.issuing_player);
                        }
                    });
                    return fixture.world.sim.make_checksum(simulation_checksum_quality::full, nullptr);
                };
                EXPECT_EQ(run(true), run(false));
                EXPECT_TRUE(recorder.asserts().empty());
                EXPECT_TRUE(recorder.alerts().empty());
            }
        }

        TEST(player_unity_test, the_definition_check_reports_its_problems)
        {
            // The world installs the definitions the references name.
            const test_world world;
            player_unity_definition definition;
            definition.base_max_mana = -1.f;
            definition.abilities.resize(3);
            definition.abilities[0].set_id(resource_id("test_unity_ability_a"));
            definition.abilities[1].set_id(resource_id("ability_default"));
            definition.abilities[2].set_id(resource_id("test_unity_ability_a"));
            entity_definition_validation_params params(nullptr);
            validate_player_unity_definition(definition, params);
            EXPECT_EQ(params.errors, (std::vector<std::string>{
                                         "'base_max_mana' must be >= 0",
                                         "unity ability ability_default must have level_source "
                                         "'unity_ability_level' (fixed_level_0)",
                                         "duplicate unity abilities found : [test_unity_ability_a]",
                                     }));
        }
    } // namespace
} // namespace velk
