#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_game_summary.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <limits>
#include <optional>
#include <thread>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;
        using velk::testing::test_world_options;

        TEST(simulation_test, sets_up_from_a_seed_tears_down_and_sets_up_again)
        {
            test_world world(test_world_options::not_set_up());
            simulation& sim = world.sim;
            EXPECT_FALSE(sim.is_setup());
            EXPECT_FALSE(sim.peek_random_stream().is_valid());
            EXPECT_FALSE(sim.get_random_seed().has_value());
            EXPECT_TRUE(sim.is_player_victory_enabled);

            {
                handler_recorder recorder(error_handler_result::skip, true);
                sim.setup(42, {});
                EXPECT_EQ(recorder.log_texts(), (std::vector<std::string>{"Setup simulation. random_seed=42",
                                                                          "Setting simulation current tick. tick=0"}));
            }
            EXPECT_TRUE(sim.is_setup());
            EXPECT_EQ(sim.get_current_tick(), simulation_tick(0));
            EXPECT_EQ(sim.peek_random_stream(), random_stream(42));
            EXPECT_EQ(sim.get_random_seed(), named_integral<u64>(42));
            {
                handler_recorder recorder;
                sim.setup(43, {});
                EXPECT_EQ(recorder.assert_texts().front(), "!_random_stream.is_valid()");
            }
            EXPECT_EQ(sim.get_random_seed(), named_integral<u64>(42));

            world.add_player(0);
            world.place_gravity_well({});
            world.run_ticks(3);
            sim.is_player_victory_enabled = false;
            sim.teardown();
            EXPECT_FALSE(sim.is_setup());
            EXPECT_FALSE(sim.peek_random_stream().is_valid());
            EXPECT_FALSE(sim.has_tick_thread());
            EXPECT_TRUE(sim.is_player_victory_enabled);
            EXPECT_TRUE(sim.get_units().get_all_units().empty());
            EXPECT_TRUE(sim.get_players().get_all_players().empty());
            EXPECT_EQ(sim.get_units().get_registry().get_next_entity_id(), entity_id(0));

            // Set up again after the teardown: ids start over.
            sim.setup(42, {});
            EXPECT_EQ(world.place_gravity_well({})->get_id(), entity_id(0));
        }

        TEST(simulation_test, destroying_a_simulation_that_is_still_set_up_is_reported)
        {
            test_world world(test_world_options::not_set_up());
            std::optional<simulation> other;
            other.emplace(world.sim.get_uniforms(), world.owner_context, world.pools, world.listener);
            other->setup(7, {});
            handler_recorder recorder(error_handler_result::skip);
            other.reset();
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"!_current_tick.has_value()"});
        }

        TEST(simulation_test, seats_the_lobby_players_by_index)
        {
            test_world world;
            player* const local = world.add_player(0);
            player* const remote = world.add_player(1);
            player* const computer = world.add_player(2);
            player* const dropped = world.add_player(3);
            dropped->set_human_state(player_human_state::not_connected);
            computer->ai.set_is_enabled(world.sim, true);

            std::vector<player_slot> slots(5);
            slots[0].name = u"local";
            slots[1].name = u"remote";
            slots[1].connection_id = 12;
            slots[2].name = u"computer";
            slots[2].ai_difficulty = 3;
            slots[2].ai_behavior = 1;
            slots[3].name = u"dropped";
            simulation_options options;
            options.are_update_buckets_enabled = false;
            world.sim.setup_time_and_options(slots, options, player_index(0));

            EXPECT_EQ(world.sim.get_options(), options);
            const std::tuple<player*, std::u16string, bool, player_human_state> expected[] = {
                {local, u"local", false, player_human_state::connected},
                {remote, u"remote", false, player_human_state::connected},
                // Already without a human: it keeps its AI setting.
                {computer, u"computer", true, player_human_state::none},
                {dropped, u"dropped", true, player_human_state::none},
            };
            for (const auto& [seated, name, is_ai_enabled, human_state] : expected)
            {
                EXPECT_EQ(seated->get_name(), name);
                EXPECT_EQ(seated->ai.is_enabled(), is_ai_enabled);
                EXPECT_EQ(seated->get_human_state(), human_state);
            }
            EXPECT_EQ(computer->ai.get_difficulty(), 3u);
            EXPECT_EQ(computer->ai.get_behavior(), 1u);
        }

        TEST(simulation_test, game_over_happens_once_and_the_undecided_players_lose)
        {
            test_world world;
            player* const winner = world.add_player(0);
            player* const other = world.add_player(1);
            world.run_ticks(5);
            winner->set_victory_state(world.sim, 2, true);
            world.sim.on_game_over();
            EXPECT_EQ(world.sim.get_game_over_tick(), simulation_tick(5));
            EXPECT_TRUE(winner->get_victory_state()->won);
            ASSERT_TRUE(other->get_victory_state().has_value());
            EXPECT_FALSE(other->get_victory_state()->won);

            handler_recorder recorder;
            world.sim.on_game_over();
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"!_game_over_tick.has_value()"});
        }

        TEST(simulation_test, the_summary_lasts_until_the_game_over_or_the_current_tick)
        {
            test_world world;
            player* const first = world.add_player(0);
            world.add_player(4);
            world.run_ticks(30);
            first->statistics.add(player_statistic_type::damage_dealt, -1.f);
            first->statistics.take_snapshot(world.sim, *first, world.sim.get_current_tick(), 2);
            first->statistics.add(player_statistic_type::damage_dealt, 9.f);
            first->statistics.take_snapshot(world.sim, *first, world.sim.get_current_tick(), 2);

            std::shared_ptr<simulation_game_summary> summary;
            world.sim.move_state_into(summary);
            EXPECT_FALSE(summary->has_game_over);
            EXPECT_DOUBLE_EQ(summary->game_duration_seconds, 0.3);
            EXPECT_TRUE(summary->players[0].has_value());
            EXPECT_TRUE(summary->players[4].has_value());
            EXPECT_FALSE(summary->players[1].has_value());
            EXPECT_EQ(summary->players[0]->statistics_history.size(), 2u);
            EXPECT_TRUE(first->statistics.get_snapshots().empty());
            EXPECT_EQ(summary->statistic_lower_values[11], -1.0);
            EXPECT_EQ(summary->statistic_upper_values[11], 8.0);
            EXPECT_EQ(summary->statistic_lower_values[12], 0.0);

            world.sim.on_game_over();
            world.run_ticks(10);
            world.sim.move_state_into(summary);
            EXPECT_TRUE(summary->has_game_over);
            EXPECT_DOUBLE_EQ(summary->game_duration_seconds, 0.3);
        }

        TEST(simulation_test, galaxy_metrics_come_from_the_gravity_wells_and_the_normal_lanes)
        {
            test_world world;
            constexpr f64 largest = std::numeric_limits<f64>::max();
            world.sim.compute_galaxy_metrics();
            EXPECT_EQ(world.sim.get_initial_phase_lane_stats(), (phase_lane_length_stats{largest, 0.0, 0.0}));
            EXPECT_EQ(world.sim.get_galaxy_radius(), 0.0);

            unit* const a = world.place_gravity_well({0.0, 0.0, 0.0});
            unit* const b = world.place_gravity_well({300.0, 0.0, 0.0});
            unit* const c = world.place_gravity_well({0.0, 0.0, 400.0});
            // Lanes of another type alone: no normal lane, so the mean is 0.
            world.place_lane(a, b, phase_lane_type::star);
            EXPECT_EQ(world.sim.get_phase_lane_length_stats(), (phase_lane_length_stats{largest, 0.0, 0.0}));

            world.place_lane(a, b);
            world.place_lane(b, c);
            world.sim.compute_galaxy_metrics();
            EXPECT_EQ(world.sim.get_galaxy_center(), (double3{100.0, 0.0, 400.0 / 3.0}));
            // b is 200 from the centre in x and 133.3 in z; the wells have
            // no move areas.
            const f64 b_reach = (double3{200.0, 0.0, -400.0 / 3.0}).length();
            EXPECT_EQ(world.sim.get_galaxy_radius(),
                      std::max(b_reach, (double3{-100.0, 0.0, 400.0 - 400.0 / 3.0}).length()));
            // The star lane counts for none of the three: the mean is over
            // the same two normal lanes as the minimum and maximum.
            EXPECT_EQ(world.sim.get_initial_phase_lane_stats(), (phase_lane_length_stats{300.0, 500.0, 400.0}));
        }

        TEST(simulation_test, the_listener_answers_any_thread_until_the_first_tick_then_only_the_tick_thread)
        {
            test_world world;
            simulation_event_listener* from_other_thread = nullptr;
            std::thread([&] { from_other_thread = &world.sim.get_event_listener(); }).join();
            EXPECT_EQ(from_other_thread, &world.listener);
            EXPECT_FALSE(world.sim.is_in_execute_tick_thread());

            world.run_tick();
            EXPECT_TRUE(world.sim.is_in_execute_tick_thread());
            EXPECT_EQ(&world.sim.get_event_listener(), &world.listener);
            handler_recorder recorder;
            bool is_tick_thread = true;
            std::thread([&] {
                is_tick_thread = world.sim.is_in_execute_tick_thread();
                world.sim.get_event_listener();
            }).join();
            EXPECT_FALSE(is_tick_thread);
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"is_in_execute_tick_thread()"});
        }

        TEST(simulation_test, without_update_buckets_a_set_puts_every_unit_on_one_tick)
        {
            for (const bool are_update_buckets_enabled : {true, false})
            {
                test_world_options options;
                options.options.are_update_buckets_enabled = are_update_buckets_enabled;
                test_world world(options);
                std::vector<unit*> ships;
                for (int i = 0; i < 20; ++i)
                {
                    ships.push_back(world.create_unit("test_ship"));
                }
                // The unit-move set has ten buckets, one per tick of 100 ms.
                const entity_update_buckets<unit>& buckets = world.sim.get_units()._unit_move_update_buckets;
                for (u32 tick = 0; tick < 10; ++tick)
                {
                    const std::vector<unit*>& bucket = buckets.get_bucket_for_tick(simulation_tick(tick));
                    if (are_update_buckets_enabled)
                    {
                        EXPECT_EQ(bucket, (std::vector<unit*>{ships[tick], ships[tick + 10]})) << tick;
                    }
                    else
                    {
                        EXPECT_EQ(bucket, tick == 0 ? ships : std::vector<unit*>{}) << tick;
                    }
                }
            }
        }

        TEST(simulation_test, the_audit_log_notes_the_setup_and_the_teardown)
        {
            velk::testing::temp_folder folder;
            test_world world(test_world_options::not_set_up());
            {
                handler_recorder recorder(error_handler_result::skip, true);
                world.sim.open_audit_log(folder / "audit.log");
                EXPECT_EQ(
                    recorder.log_texts(),
                    (std::vector<std::string>{
                        fmt::format("Simulation audit log opened : '{}'", (folder / "audit.log").string()),
                        "WARNING : multi-threaded code will be slower due to mutex within simulation audit log!"}));
            }
            world.sim.setup(5, {});
            const u32 checksum = random_stream(5).get_checksum();
            world.sim.teardown();
            EXPECT_FALSE(world.sim.has_audit_log());
            EXPECT_EQ(velk::testing::read_file_bytes(folder / "audit.log"),
                      fmt::format("[0][{0}] Setup simulation. random_seed=5\n[0][{0}] Tearing down simulation...\n",
                                  checksum));
        }
    } // namespace
} // namespace velk
