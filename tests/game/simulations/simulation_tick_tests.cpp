#include "game/simulations/simulation.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/profile_zone_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::profile_zone_recorder;
        using velk::testing::test_world;
        using velk::testing::test_world_options;

        // The zones of one tick of an empty world on the tick thread, every
        // parallel switch on.
        std::vector<std::string> zones_of_tick(test_world& world, u32 tick, simulation_command_callback commands = {})
        {
            world.run_until_tick(tick - 1);
            profile_zone_recorder recorder;
            world.run_tick(std::move(commands));
            return recorder.zones();
        }

        // The phases every tick runs, in order, with the ones due on the
        // tick's intervals inserted where they belong.
        struct tick_table
        {
            bool gravity_well_data = false;
            bool ten = false;     // 100 ms: research, npc auction, physics, orders, abilities, buffs, rally points
            bool twenty = false;  // 200 ms: permissions
            bool quarter = false; // 250 ms: exotics, influence, unity, self-building, carriers, torpedoes, strikecraft
            bool half = false;    // 500 ms: modifiers, loot
            bool second = false;  // 1 s: culture, alliance offers, assets, victory, special operations, trade
                                  // ships, scripts
            bool trade_ports = false; // 1.5 s
            bool explore = false;     // 2.5 s
            bool five = false;        // 5 s: automation, empty lane groups
            bool ten_seconds = false; // buff agents
            bool statistics = false;  // 30 s
            bool rankings = false;    // 60 s
        };

        std::vector<std::string> expected_zones(const tick_table& t, bool has_commands = false)
        {
            std::vector<std::string> z = {"execute_tick"};
            const auto add = [&z](bool when, std::initializer_list<const char*> names) {
                if (when)
                {
                    z.insert(z.end(), names.begin(), names.end());
                }
            };
            add(has_commands, {"execute_commands"});
            add(true,
                {"update_unit_move", "update_move_segments_parallel", "unit_move_commits", "update_player_detection"});
            add(t.second, {"update_culture"});
            add(t.gravity_well_data, {"update_gravity_well_datas"});
            add(true, {"update_unit_ai", "update_unit_ai_parallel"});
            add(t.ten, {"update_unit_orders", "update_unit_orders_parallel", "commit_staged_orders",
                        "update_cached_thread_safe_info"});
            add(t.ten, {"update_gravity_well_displacements", "accumulate_unit_gravity_well_displacment",
                        "process_without_physics_units", "process_rotation_of_child_fixtures", "update_unit_physics",
                        "update_physics_data_parallel"});
            add(true, {"update_unit_spatial_and_collision", "update_gravity_wells_parallel",
                       "process_collision_displacements", "sort_displacements"});
            add(t.second, {"update_player_alliance_offers"});
            add(t.explore, {"update_player_explore"});
            add(t.second, {"update_player_assets"});
            add(t.quarter, {"update_player_player_exotic_deliverable_building"});
            add(t.ten, {"update_player_research"});
            add(true, {"update_player_ai", "update_player_ai_parallel"});
            add(t.five, {"update_player_automation"});
            add(true, {"update_player_missions"});
            add(t.second, {"update_player_victory"});
            add(t.quarter, {"update_player_influence", "update_player_influence"});
            add(t.rankings, {"update_player_rankings"});
            add(t.half, {"update_player_modifiers"});
            add(t.ten, {"update_npc_auction"});
            // With moving wells (the default) the lane step tries new lanes
            // and one repair pass.
            add(true, {"update_planets", "update_phase_lanes", "try_add_new_phase_lanes", "fixup_invalid_phase_lanes",
                       "process_lane_changes", "commit_create_units", "commit_release_units"});
            add(t.ten, {"update_passive_abilities", "update_active_abilities", "update_buffs", "commit_create_units"});
            add(t.ten_seconds, {"update_buff_agents"});
            add(t.quarter, {"update_self_building_units"});
            add(true, {"update_weapons", "update_weapons_parallel", "update_weapon_firing", "update_formations",
                       "update_formations_parallel", "update_pending_damage", "update_pending_planet_bombing",
                       "update_unit_health", "update_unit_weapons", "update_unit_antimatter",
                       "update_unit_phase_resonance", "update_unit_permissions", "update_unit_factories"});
            add(t.quarter, {"update_torpedos", "update_carriers", "update_strikecrafts"});
            add(t.trade_ports, {"update_trade_ports"});
            add(t.second, {"update_trade_ships"});
            add(t.ten, {"update_rally_points"});
            add(t.half, {"update_loot_units"});
            add(t.second, {"update_special_operation_units", "update_scripts"});
            add(t.five, {"remove_empty_phase_lane_unit_groups"});
            add(t.statistics, {"take_player_statistics_snapshot"});
            add(true, {"commit_create_units", "commit_release_units"});
            return z;
        }

        TEST(simulation_tick_test, tick_1_runs_the_phases_of_one_tick_and_every_bucketed_phase)
        {
            test_world world;
            tick_table table;
            table.gravity_well_data = true;
            EXPECT_EQ(zones_of_tick(world, 1), expected_zones(table));
        }

        TEST(simulation_tick_test, tick_100_adds_the_phases_of_every_interval_that_divides_a_second)
        {
            test_world_options options;
            options.is_player_victory_enabled = true;
            test_world world(options);
            tick_table table;
            table.gravity_well_data = table.ten = table.twenty = table.quarter = table.half = table.second = true;
            EXPECT_EQ(zones_of_tick(world, 100), expected_zones(table));
        }

        TEST(simulation_tick_test, tick_6000_runs_every_phase)
        {
            test_world_options options;
            options.is_player_victory_enabled = true;
            test_world world(options);
            const tick_table table{true, true, true, true, true, true, true, true, true, true, true, true};
            EXPECT_EQ(zones_of_tick(world, 6000), expected_zones(table));
        }

        TEST(simulation_tick_test, a_command_callback_runs_with_the_new_tick_and_is_destroyed_before_the_tick_returns)
        {
            test_world world;
            auto alive = std::make_shared<int>(0);
            std::weak_ptr<int> watch = alive;
            std::vector<u32> ticks;
            const std::vector<std::string> zones =
                zones_of_tick(world, 3, [&ticks, alive](simulation_tick tick) { ticks.push_back(tick.value()); });
            alive.reset();
            EXPECT_TRUE(watch.expired());
            EXPECT_EQ(ticks, std::vector<u32>{3});
            tick_table table;
            table.gravity_well_data = true;
            EXPECT_EQ(zones, expected_zones(table, true));
        }

        TEST(simulation_tick_test, a_mock_simulation_skips_the_phases_the_preview_does_not_need)
        {
            test_world world;
            world.sim.set_is_mock_simulation(true);
            const std::vector<std::string> zones = zones_of_tick(world, 6000);
            const std::set<std::string> skipped = {"update_unit_move",
                                                   "update_move_segments_parallel",
                                                   "unit_move_commits",
                                                   "update_unit_orders",
                                                   "update_unit_orders_parallel",
                                                   "commit_staged_orders",
                                                   "update_cached_thread_safe_info",
                                                   "update_culture",
                                                   "update_gravity_well_datas",
                                                   "update_unit_spatial_and_collision",
                                                   "update_gravity_wells_parallel",
                                                   "process_collision_displacements",
                                                   "sort_displacements",
                                                   "update_physics_data_parallel",
                                                   "update_player_alliance_offers",
                                                   "update_player_victory",
                                                   "update_npc_auction",
                                                   "accumulate_unit_gravity_well_displacment",
                                                   "update_unit_physics"};
            std::vector<std::string> expected =
                expected_zones({true, true, true, true, true, true, true, true, true, true, true, true});
            std::erase_if(expected, [&skipped](const std::string& zone) { return skipped.count(zone) != 0; });
            EXPECT_EQ(zones, expected);
        }

        TEST(simulation_tick_test, victory_stops_running_once_it_is_disabled)
        {
            test_world world;
            world.sim.is_player_victory_enabled = false;
            const std::vector<std::string> zones = zones_of_tick(world, 100);
            EXPECT_EQ(std::count(zones.begin(), zones.end(), "update_player_victory"), 0);
            EXPECT_EQ(std::count(zones.begin(), zones.end(), "update_player_assets"), 1);
        }

        TEST(simulation_tick_test, staged_units_at_the_start_of_a_tick_are_a_programming_error)
        {
            test_world world;
            world.stage_unit(world.make_params("test_ship"));
            velk::testing::handler_recorder recorder;
            world.run_tick();
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"!_units.has_any_create_unit_staged()"});
            // The tick went on and committed it.
            EXPECT_FALSE(world.sim.get_units().has_any_create_unit_staged());
        }

        TEST(simulation_tick_test, the_clock_and_the_audit_record_advance_first)
        {
            test_world world;
            world.sim.get_audit_record().begin(0);
            world.run_ticks(2);
            EXPECT_EQ(world.sim.get_current_tick(), simulation_tick(2));
            EXPECT_EQ(world.sim.get_current_time(), 0.02);
            const simulation_audit_record& record = world.sim.get_audit_record();
            EXPECT_EQ(record.get_frames()[*record.get_frame_cursor()].tick, simulation_tick(2));
        }
    } // namespace
} // namespace velk
