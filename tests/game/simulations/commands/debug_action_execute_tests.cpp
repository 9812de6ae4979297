#include "game/simulations/commands/debug_action_command.h"

#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/commands/command_checks.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliance_offer_manager.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_player_data.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        // Two players and a ship of player 0 in a gravity well; debug
        // actions run inside a tick, as the lockstep runs them.
        struct debug_action_fixture
        {
            debug_action_fixture()
            {
                first = world.add_player(0);
                second = world.add_player(1);
                well = world.place_gravity_well({});
                ship = world.create_unit("test_ship", well, first);
            }

            void execute(debug_action_command& command)
            {
                world.run_tick([&](simulation_tick) { command.execute(world.sim, player_index(0)); });
            }

            std::unique_ptr<debug_action_command> make(debug_action action) const
            {
                auto command = std::make_unique<debug_action_command>();
                command->action = action;
                return command;
            }

            simulation_checksum checksum() const
            {
                return world.sim.make_checksum(simulation_checksum_quality::full, nullptr);
            }

            test_world world;
            player* first = nullptr;
            player* second = nullptr;
            unit* well = nullptr;
            unit* ship = nullptr;
        };

        TEST(debug_action_execute_test, give_assets_goes_to_one_player_or_to_every_player_once)
        {
            debug_action_fixture fixture;
            std::unique_ptr<debug_action_command> command = fixture.make(debug_action::give_assets);
            command->asset_values = {100.f, -5.f, 2.5f};
            command->player_index = player_index(1);
            fixture.execute(*command);
            EXPECT_EQ(fixture.first->command_state.assets, asset_values{});
            EXPECT_EQ(fixture.second->command_state.assets, (asset_values{100.f, 0.f, 2.5f}));

            command->player_index = player_index();
            fixture.execute(*command);
            EXPECT_EQ(fixture.first->command_state.assets, (asset_values{100.f, 0.f, 2.5f}));
            EXPECT_EQ(fixture.second->command_state.assets, (asset_values{200.f, 0.f, 5.f}));
        }

        TEST(debug_action_execute_test, give_exotics_gives_one_of_each_of_the_ten_kinds)
        {
            debug_action_fixture fixture;
            std::unique_ptr<debug_action_command> command = fixture.make(debug_action::give_exotics);
            command->player_index = player_index(0);
            fixture.execute(*command);
            fixture.execute(*command);
            for (const u64 count : fixture.first->command_state.exotic_counts)
            {
                EXPECT_EQ(count, 2u);
            }
            EXPECT_EQ(fixture.first->command_state.exotic_counts.size(), 10u);
            EXPECT_EQ(fixture.second->command_state.exotic_counts[0], 0u);
        }

        TEST(debug_action_execute_test, give_unit_item_fills_a_free_slot_then_the_inventory)
        {
            debug_action_fixture fixture;
            handler_recorder recorder(error_handler_result::skip, true);
            std::unique_ptr<debug_action_command> command = fixture.make(debug_action::give_unit_item);
            command->player_index = player_index(0);
            command->unit_id = fixture.ship->get_id();
            command->unit_item_definition.set_id(resource_id("test_item_engine"));
            // The ship has two slots: two go on it, the third to the inventory.
            for (int i = 0; i < 3; ++i)
            {
                fixture.execute(*command);
            }
            EXPECT_EQ(fixture.ship->get_items()->get_all_items().size(), 2u);
            EXPECT_TRUE(fixture.ship->get_items()->get_all_items()[0]->is_finished_building());
            EXPECT_EQ(fixture.first->unit_item_inventory.get_entries(0).size(), 1u);
            // An infinite item is held once: the second try is refused with a warning.
            fixture.execute(*command);
            EXPECT_EQ(fixture.first->unit_item_inventory.get_entries(0).size(), 1u);
            ASSERT_FALSE(recorder.log_texts().empty());
            EXPECT_NE(recorder.log_texts().back().find("WARNING: failed to add test_item_engine to"),
                      std::string::npos);
            EXPECT_NE(recorder.log_texts().back().find("inventory : item_is_infinite_and_already_in_inventory"),
                      std::string::npos);
            // A name that is no item changes nothing.
            const simulation_checksum before = fixture.checksum();
            command->unit_item_definition.set_id(resource_id("no_such_item"));
            fixture.execute(*command);
            EXPECT_EQ(fixture.checksum().unit_items, before.unit_items);
            EXPECT_TRUE(recorder.asserts().empty());
        }

        TEST(debug_action_execute_test, player_switches_toggle_for_one_or_every_player)
        {
            debug_action_fixture fixture;
            std::unique_ptr<debug_action_command> option = fixture.make(debug_action::toggle_player_option);
            option->player_option = player_option::unlimited_detection;
            const bool before = fixture.first->options.is_enabled(player_option::unlimited_detection);
            fixture.execute(*option);
            EXPECT_NE(fixture.first->options.is_enabled(player_option::unlimited_detection), before);
            EXPECT_NE(fixture.second->options.is_enabled(player_option::unlimited_detection), before);

            std::unique_ptr<debug_action_command> ai = fixture.make(debug_action::toggle_player_ai);
            ai->player_index = player_index(1);
            fixture.execute(*ai);
            EXPECT_FALSE(fixture.first->ai.is_enabled());
            EXPECT_TRUE(fixture.second->ai.is_enabled());

            std::unique_ptr<debug_action_command> supply = fixture.make(debug_action::set_bonus_max_supply);
            supply->bonus_max_supply = -40;
            fixture.execute(*supply);
            EXPECT_EQ(fixture.first->command_state.bonus_max_supply, -40);
            EXPECT_EQ(fixture.second->command_state.bonus_max_supply, -40);
        }

        TEST(debug_action_execute_test, change_player_victory_walks_the_eight_states)
        {
            debug_action_fixture fixture;
            std::unique_ptr<debug_action_command> command = fixture.make(debug_action::change_player_victory);
            command->player_index = player_index(1);
            std::vector<std::pair<u32, bool>> states;
            for (int i = 0; i < 9; ++i)
            {
                fixture.execute(*command);
                states.emplace_back(fixture.second->get_victory_state()->value,
                                    fixture.second->get_victory_state()->won);
            }
            const std::vector<std::pair<u32, bool>> expected = {
                {0, true}, {1, true}, {2, true}, {3, true}, {0, false}, {1, false}, {2, false}, {3, false}, {0, true}};
            EXPECT_EQ(states, expected);
            EXPECT_TRUE(fixture.second->options.is_enabled(player_option::unlimited_detection));
            EXPECT_FALSE(fixture.first->get_victory_state().has_value());
        }

        TEST(debug_action_execute_test, unit_actions_change_the_unit_and_log_each_unit)
        {
            debug_action_fixture fixture;
            unit_health& health = fixture.ship->get_health();
            health.max_non_crippled_hull_points = 80.f;
            health.max_crippled_hull_points = 20.f;
            health.current_hull_points = 95.f;
            health.max_shield_points = 50.f;
            health.current_shield_points = 50.f;
            const entity_id ship_id = fixture.ship->get_id();
            const entity_id missing(9999);
            const std::string ship_text = fixture.ship->to_string();

            handler_recorder recorder(error_handler_result::skip, true);
            std::unique_ptr<debug_action_command> heal = fixture.make(debug_action::add_health);
            heal->unit_ids = {ship_id, missing, fixture.well->get_id()};
            fixture.execute(*heal);
            EXPECT_EQ(health.current_hull_points, 100.f);

            std::unique_ptr<debug_action_command> shields = fixture.make(debug_action::add_shields);
            shields->unit_ids = {ship_id};
            fixture.execute(*shields);
            EXPECT_EQ(health.current_shield_points, 55.f);

            std::unique_ptr<debug_action_command> ai = fixture.make(debug_action::toggle_enable_unit_ai);
            ai->unit_ids = {ship_id, ship_id};
            fixture.execute(*ai);
            EXPECT_TRUE(fixture.ship->get_ai().enabled);

            std::unique_ptr<debug_action_command> kill = fixture.make(debug_action::kill_units);
            kill->unit_ids = {missing, fixture.well->get_id(), ship_id};
            fixture.execute(*kill);
            // Dead, and released at once (no delay after death).
            EXPECT_EQ(fixture.world.sim.get_units().find_unit(ship_id), nullptr);

            std::vector<std::string> logged;
            for (const std::string& text : recorder.log_texts())
            {
                if (text.find("nit") != std::string::npos && text.find("simulation checksum") == std::string::npos)
                {
                    logged.push_back(text);
                }
            }
            const std::string well_text = fixture.well->to_string();
            const std::vector<std::string> expected = {
                "Debug adding health to unit : " + ship_text,
                "Unit not found to add health : 9999",
                "Unit cannot have health added : " + well_text,
                "Debug adding shields to unit : " + ship_text,
                "Debug toogle enable unit ai from true to false : " + ship_text,
                "Debug toogle enable unit ai from false to true : " + ship_text,
                "Unit not found to kill : 9999",
                "Only damagable units can be killed : " + well_text,
                "Debug killing unit : " + ship_text,
            };
            EXPECT_EQ(logged, expected);
            EXPECT_TRUE(recorder.asserts().empty());
        }

        TEST(debug_action_execute_test, ownership_stage_and_release)
        {
            debug_action_fixture fixture;
            std::unique_ptr<debug_action_command> owner = fixture.make(debug_action::change_unit_ownership);
            owner->unit_id = fixture.ship->get_id();
            owner->player_index = player_index(1);
            fixture.execute(*owner);
            EXPECT_EQ(fixture.ship->get_owner_player(), fixture.second);
            owner->player_index = player_index();
            fixture.execute(*owner);
            EXPECT_EQ(fixture.ship->get_owner_player(), nullptr);

            // The test ship has one stage: stage 1 does not exist.
            const named_integral<u8> stage = fixture.ship->get_current_stage_index();
            std::unique_ptr<debug_action_command> change_stage = fixture.make(debug_action::change_unit_stage);
            change_stage->unit_id = fixture.ship->get_id();
            change_stage->new_stage_index = named_integral<u8>(1);
            fixture.execute(*change_stage);
            EXPECT_EQ(fixture.ship->get_current_stage_index(), stage);

            const entity_id ship_id = fixture.ship->get_id();
            std::unique_ptr<debug_action_command> release = fixture.make(debug_action::release_unit);
            release->unit_id = ship_id;
            fixture.execute(*release);
            EXPECT_EQ(fixture.world.sim.get_units().find_unit(ship_id), nullptr);
        }

        std::vector<unit*> units_of_definition(test_world& world, std::string_view definition)
        {
            std::vector<unit*> found;
            for (unit* each : world.sim.get_units().get_registry().get_entities())
            {
                if (each->get_definition()->get_name() == definition)
                {
                    found.push_back(each);
                }
            }
            return found;
        }

        TEST(debug_action_execute_test, create_unit_draws_once_and_caps_the_count)
        {
            std::vector<u8> offsets[2];
            for (std::vector<u8>& each_offsets : offsets)
            {
                debug_action_fixture fixture;
                std::unique_ptr<debug_action_command> command = fixture.make(debug_action::create_unit);
                command->unit_definition.set_id(resource_id("test_fleet"));
                command->gravity_well_id = fixture.well->get_id();
                command->position = {10.0, 0.0, -20.0};
                command->player_index = player_index(1);
                command->count = 3;
                fixture.execute(*command);
                const std::vector<unit*> created = units_of_definition(fixture.world, "test_fleet");
                ASSERT_EQ(created.size(), 3u);
                for (unit* each : created)
                {
                    EXPECT_EQ(each->get_owner_player(), fixture.second);
                    EXPECT_EQ(each->get_current_gravity_well(), fixture.well);
                    EXPECT_EQ(each->get_random_skin_offset(), created[0]->get_random_skin_offset());
                    each_offsets.push_back(each->get_random_skin_offset());
                }
                EXPECT_LE(created[0]->get_random_skin_offset(), 100);
            }
            // One seed, one draw.
            EXPECT_EQ(offsets[0], offsets[1]);

            debug_action_fixture fixture;
            handler_recorder recorder;
            std::unique_ptr<debug_action_command> command = fixture.make(debug_action::create_unit);
            command->unit_definition.set_id(resource_id("test_fleet"));
            command->gravity_well_id = fixture.well->get_id();
            command->count = std::numeric_limits<u64>::max();
            fixture.execute(*command);
            EXPECT_EQ(units_of_definition(fixture.world, "test_fleet").size(), max_command_repetitions);
            EXPECT_TRUE(recorder.asserts().empty());
            EXPECT_TRUE(recorder.alerts().empty());
        }

        TEST(debug_action_execute_test, teleport_moves_units_into_the_well_but_not_its_fixture)
        {
            debug_action_fixture fixture;
            unit* other_well = fixture.world.place_gravity_well({20'000.0, 0.0, 0.0});
            handler_recorder recorder(error_handler_result::skip, true);
            std::unique_ptr<debug_action_command> command = fixture.make(debug_action::teleport_units);
            command->gravity_well_id = other_well->get_id();
            command->position = {20'100.0, 5.0, 0.0};
            command->unit_ids = {fixture.ship->get_id(), other_well->get_id(), entity_id(9999)};
            fixture.execute(*command);
            EXPECT_EQ(fixture.ship->get_current_gravity_well(), other_well);
            EXPECT_EQ(fixture.ship->get_position(), command->position);
            EXPECT_EQ(fixture.ship->get_orders().recovery_position.gravity_well, other_well);
            EXPECT_EQ(other_well->get_position(), (double3{20'000.0, 0.0, 0.0}));
            std::vector<std::string> logged;
            for (const std::string& text : recorder.log_texts())
            {
                if (text.find("teleport") != std::string::npos)
                {
                    logged.push_back(text);
                }
            }
            EXPECT_EQ(logged, (std::vector<std::string>{"Gravity well primary fixtures cannot teleport : " +
                                                            other_well->to_string(),
                                                        "Unit not found to teleport : 9999"}));
            EXPECT_TRUE(recorder.asserts().empty());
        }

        u64 count_phase_lanes(test_world& world)
        {
            u64 count = 0;
            for (const unit* each : world.sim.get_units().get_registry().get_entities())
            {
                count += each->is_phase_lane() ? 1 : 0;
            }
            return count;
        }

        TEST(debug_action_execute_test, phase_lanes_join_every_unjoined_pair_of_the_listed_stars)
        {
            debug_action_fixture fixture;
            unit* b = fixture.world.place_gravity_well({20'000.0, 0.0, 0.0});
            unit* c = fixture.world.place_gravity_well({0.0, 0.0, 20'000.0});
            std::unique_ptr<debug_action_command> command = fixture.make(debug_action::add_or_remove_phase_lanes);
            // Listed out of order, with a ship and a well given twice.
            command->unit_ids = {c->get_id(), fixture.ship->get_id(), fixture.well->get_id(), b->get_id(), c->get_id()};
            fixture.execute(*command);
            EXPECT_EQ(count_phase_lanes(fixture.world), 3u);
            fixture.execute(*command);
            EXPECT_EQ(count_phase_lanes(fixture.world), 3u);

            // A single star joins nothing.
            debug_action_fixture single;
            std::unique_ptr<debug_action_command> alone = single.make(debug_action::add_or_remove_phase_lanes);
            alone->unit_ids = {single.well->get_id(), single.ship->get_id()};
            single.execute(*alone);
            EXPECT_EQ(count_phase_lanes(single.world), 0u);
        }

        TEST(debug_action_execute_test, set_simulation_options_replaces_the_options)
        {
            debug_action_fixture fixture;
            std::unique_ptr<debug_action_command> command = fixture.make(debug_action::set_simulation_options);
            command->simulation_options.float_options[3] = 2.f;
            command->simulation_options.bool_options[5] = false;
            fixture.execute(*command);
            EXPECT_EQ(fixture.world.sim.get_options(), command->simulation_options);
        }

        // Hostile commands: indices naming nothing, huge counts, non-finite
        // floats. Each leaves the whole checksum as it was and trips no
        // assertion or alert.
        TEST(debug_action_execute_test, toggle_alliance_makes_then_breaks_both_sides_and_offers_are_received)
        {
            debug_action_fixture fixture;
            std::unique_ptr<debug_action_command> toggle = fixture.make(debug_action::toggle_alliance);
            toggle->player_index = player_index(1);
            toggle->other_player_index = player_index(0);
            toggle->alliance_type = player_alliance_type::share_vision;
            const auto allied = [&fixture] {
                return std::pair{
                    fixture.first->alliances.has_alliance(player_alliance_type::share_vision, player_index(1)),
                    fixture.second->alliances.has_alliance(player_alliance_type::share_vision, player_index(0))};
            };
            fixture.execute(*toggle);
            EXPECT_EQ(allied(), std::pair(true, true));
            fixture.execute(*toggle);
            EXPECT_EQ(allied(), std::pair(false, false));

            std::unique_ptr<debug_action_command> receive = fixture.make(debug_action::receive_alliance_offer);
            receive->player_index = player_index(0);
            receive->offer = *fixture.world.sim.get_players().get_alliance_offer_manager().find_record(player_index(0),
                                                                                                       player_index(1));
            receive->offer.exists = true;
            receive->offer.alliances[0] = true;
            fixture.execute(*receive);
            EXPECT_TRUE(fixture.world.sim.get_players()
                            .get_alliance_offer_manager()
                            .find_record(player_index(0), player_index(1))
                            ->exists);
        }

        TEST(debug_action_execute_test, reveal_gravity_wells_makes_every_well_and_lane_known_to_the_player)
        {
            debug_action_fixture fixture;
            unit* const other_well = fixture.world.place_gravity_well({5'000.0, 0.0, 0.0});
            unit* const lane = fixture.world.place_lane(fixture.well, other_well);
            std::unique_ptr<debug_action_command> reveal = fixture.make(debug_action::reveal_gravity_wells);
            reveal->player_index = player_index(1);
            const u32 version = fixture.second->visibility_version.load();
            fixture.execute(*reveal);
            for (const unit* well : {fixture.well, other_well})
            {
                EXPECT_TRUE(well->get_gravity_well_data()->get_player_data(player_index(1))->is_existence_known);
            }
            EXPECT_TRUE(lane->get_phase_lane_data()->get_player_data(player_index(1))->is_existence_known);
            EXPECT_EQ(fixture.second->visibility_version.load(), version + 1);
        }

        // The units of the player in the simulation, oldest first.
        std::vector<const unit*> debug_units_of(const test_world& world, const player* owner)
        {
            std::vector<const unit*> owned;
            for (const unit* each : world.sim.get_units().get_all_units())
            {
                if (each->get_owner_player() == owner)
                {
                    owned.push_back(each);
                }
            }
            return owned;
        }

        TEST(debug_action_execute_test, create_fleet_spends_the_supply_budget_on_the_buildable_units)
        {
            // An NPC builds its fleet like any player: ships cost eight supply
            // each, so 250 of them. Two worlds of one seed make the same fleet.
            std::vector<std::string> fleets[2];
            for (std::vector<std::string>& fleet : fleets)
            {
                debug_action_fixture fixture;
                player* const builder = fixture.world.add_npc_player(12, "test_player_fleet_builder");
                fixture.world.place_planet(fixture.well, {1'000.0, 0.0, 0.0});
                std::unique_ptr<debug_action_command> create = fixture.make(debug_action::create_fleet);
                create->gravity_well_id = fixture.well->get_id();
                create->position = {200.0, 0.0, 0.0};
                create->player_index = player_index(12);
                handler_recorder recorder;
                fixture.execute(*create);
                EXPECT_TRUE(recorder.asserts().empty());
                for (const unit* each : debug_units_of(fixture.world, builder))
                {
                    fleet.push_back(each->to_string());
                    EXPECT_EQ(each->get_definition()->get_id().get_text(), "test_fleet_ship");
                    EXPECT_EQ(each->get_current_gravity_well(), fixture.well);
                }
            }
            EXPECT_EQ(fleets[0].size(), 250u);
            EXPECT_EQ(fleets[0], fleets[1]);
        }

        TEST(debug_action_execute_test, hostile_debug_actions_change_nothing)
        {
            debug_action_fixture fixture;
            const f32 nan = std::numeric_limits<f32>::quiet_NaN();
            const f32 infinity = std::numeric_limits<f32>::infinity();
            std::vector<std::unique_ptr<debug_action_command>> commands;
            commands.push_back(fixture.make(debug_action::give_assets));
            commands.back()->asset_values = {nan, 1.f, 1.f};
            commands.push_back(fixture.make(debug_action::give_assets));
            commands.back()->asset_values = {1.f, infinity, 1.f};
            commands.push_back(fixture.make(debug_action::give_assets));
            commands.back()->player_index = player_index(7);
            commands.back()->asset_values = {1.f, 1.f, 1.f};
            commands.push_back(fixture.make(debug_action::give_exotics));
            commands.back()->player_index = player_index(0xFFFE);
            commands.push_back(fixture.make(debug_action::change_player_victory));
            commands.push_back(fixture.make(debug_action::change_player_victory));
            commands.back()->player_index = player_index(9);
            commands.push_back(fixture.make(debug_action::toggle_player_option));
            commands.back()->player_option = static_cast<player_option>(25);
            commands.push_back(fixture.make(debug_action::change_unit_stage));
            commands.back()->unit_id = fixture.ship->get_id();
            commands.back()->new_stage_index = named_integral<u8>(254);
            commands.push_back(fixture.make(debug_action::set_simulation_options));
            commands.back()->simulation_options.float_options[0] = nan;
            commands.push_back(fixture.make(debug_action::create_unit));
            commands.back()->count = std::numeric_limits<u64>::max();
            commands.back()->gravity_well_id = entity_id(4242);
            commands.push_back(fixture.make(debug_action::create_unit));
            commands.back()->gravity_well_id = fixture.well->get_id();
            commands.back()->count = 5;
            commands.push_back(fixture.make(debug_action::create_unit));
            commands.back()->unit_definition.set_id(resource_id("test_ship"));
            commands.back()->gravity_well_id = fixture.ship->get_id();
            commands.back()->count = 5;
            commands.push_back(fixture.make(debug_action::create_unit));
            commands.back()->unit_definition.set_id(resource_id("test_ship"));
            commands.back()->gravity_well_id = fixture.well->get_id();
            commands.back()->position = {0.0, std::numeric_limits<f64>::infinity(), 0.0};
            commands.back()->count = 5;
            commands.push_back(fixture.make(debug_action::release_unit));
            commands.back()->unit_id = entity_id(4242);
            commands.push_back(fixture.make(debug_action::toggle_alliance));
            commands.back()->player_index = player_index(0);
            commands.back()->other_player_index = player_index(0);
            commands.push_back(fixture.make(debug_action::toggle_alliance));
            commands.back()->player_index = player_index(0);
            commands.back()->other_player_index = player_index(7);
            commands.push_back(fixture.make(debug_action::toggle_alliance));
            commands.back()->player_index = player_index(0);
            commands.back()->other_player_index = player_index(1);
            commands.back()->alliance_type = static_cast<player_alliance_type>(3);
            commands.push_back(fixture.make(debug_action::receive_alliance_offer));
            commands.back()->player_index = player_index();
            commands.push_back(fixture.make(debug_action::reveal_gravity_wells));
            commands.push_back(fixture.make(debug_action::reveal_gravity_wells));
            commands.back()->player_index = player_index(7);
            commands.push_back(fixture.make(debug_action::level_up_units));
            commands.back()->unit_ids = {entity_id(4242), fixture.well->get_id()};
            // A fleet for nobody, in a well that is a ship, and in a well
            // without a primary fixture.
            commands.push_back(fixture.make(debug_action::create_fleet));
            commands.back()->gravity_well_id = fixture.well->get_id();
            commands.push_back(fixture.make(debug_action::create_fleet));
            commands.back()->gravity_well_id = fixture.ship->get_id();
            commands.back()->player_index = player_index(0);
            commands.push_back(fixture.make(debug_action::create_fleet));
            commands.back()->gravity_well_id = fixture.well->get_id();
            commands.back()->player_index = player_index(0);
            commands.push_back(fixture.make(static_cast<debug_action>(28)));
            commands.push_back(fixture.make(static_cast<debug_action>(0x7FFFFFFF)));

            for (const std::unique_ptr<debug_action_command>& command : commands)
            {
                handler_recorder recorder;
                debug_action_fixture hostile;
                debug_action_fixture quiet;
                hostile.execute(*command);
                quiet.world.run_tick({});
                EXPECT_EQ(hostile.checksum(), quiet.checksum()) << static_cast<u32>(command->action);
                EXPECT_TRUE(recorder.asserts().empty()) << static_cast<u32>(command->action);
                EXPECT_TRUE(recorder.alerts().empty()) << static_cast<u32>(command->action);
            }
        }
    } // namespace
} // namespace velk
