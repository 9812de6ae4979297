#include "engine/io/miniz_zip_reader.h"
#include "game/simulations/audit/simulation_audit_record.h"
#include "game/simulations/commands/debug_action_command.h"
#include "game/simulations/recorded_games/recorded_game_file.h"
#include "game/simulations/scenarios/scenario.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/simulations/recorded_games/recorded_game_test_support.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::make_test_player_slots;
        using velk::testing::make_test_scenario;
        using velk::testing::no_trace_factory;
        using velk::testing::run_recorded_ticks;
        using velk::testing::temp_folder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;
        using velk::testing::test_world_options;

        // A started world from the test scenario and a recorder over it.
        struct recorder_fixture
        {
            temp_folder folder;
            std::filesystem::path path = folder / "game.korva_record";
            scenario test_scenario = make_test_scenario();
            test_world world{test_world_options::not_set_up()};
            no_trace_factory traces;
            simulation_recorder recorder{test_world_data::get().factories(), traces};
            command_frame_queue frames;
            command_frame_queue paused_frames;

            recorder_fixture()
            {
                world.sim.load_scenario_details(test_scenario, 3, make_test_player_slots(2), simulation_options{}, {});
            }

            void start(periodic_simulation_checksum_params params = {100, simulation_checksum_quality::full})
            {
                std::optional<scenario_setup> no_setup;
                recorder.start(simulation_framework{}, "game-2", lobby{}, no_setup, world.sim, frames, paused_frames,
                               player_index(1), params, simulation_checksum_quality::minimal, path, 0);
            }

            recorded_game_contents read_back(const std::filesystem::path& from)
            {
                scenario_content scenarios;
                recorded_game_contents contents;
                std::string error;
                EXPECT_TRUE(read_recorded_game(test_world_data::get().factories(), scenarios, from, contents, error))
                    << error;
                return contents;
            }

            command_frame make_give_assets_frame(u32 tick)
            {
                auto give = std::make_unique<debug_action_command>();
                give->action = debug_action::give_assets;
                give->player_index = player_index(0);
                return command_frame{simulation_tick(tick), player_index(0), std::move(give)};
            }
        };
    } // namespace

    TEST(simulation_recorder, frames_queued_before_the_start_come_first)
    {
        recorder_fixture game;
        game.world.run_until_tick(500);
        game.frames.push(game.make_give_assets_frame(501));
        game.frames.push(game.make_give_assets_frame(502));
        game.start();
        run_recorded_ticks(game.world, game.recorder, game.frames, 30);
        ASSERT_TRUE(game.recorder.stop(game.world.sim).has_value());

        const recorded_game_contents contents = game.read_back(game.path);
        ASSERT_GE(contents.command_frames.size(), 3u);
        auto frame = contents.command_frames.begin();
        EXPECT_EQ(frame->execute_tick, simulation_tick(501));
        EXPECT_EQ((++frame)->execute_tick, simulation_tick(502));
        EXPECT_EQ(contents.meta_data.start_tick, simulation_tick(500));
        EXPECT_EQ(contents.meta_data.stop_tick, simulation_tick(530));
        EXPECT_FALSE(contents.simulation_state.empty());
    }

    TEST(simulation_recorder, stores_a_checksum_at_each_multiple_of_the_interval_only_when_enabled)
    {
        struct checksum_case
        {
            periodic_simulation_checksum_params params;
            std::vector<u32> ticks;
        };
        const checksum_case cases[] = {
            {{100, simulation_checksum_quality::full}, {100, 200, 300}},
            {{150, simulation_checksum_quality::minimal}, {150, 300}},
            {{100, simulation_checksum_quality::none}, {}},
            {{0, simulation_checksum_quality::full}, {}},
        };
        for (const checksum_case& each : cases)
        {
            recorder_fixture game;
            game.world.run_until_tick(50);
            game.start(each.params);
            run_recorded_ticks(game.world, game.recorder, game.frames, 270);
            ASSERT_TRUE(game.recorder.stop(game.world.sim).has_value());
            const recorded_game_contents contents = game.read_back(game.path);
            std::vector<u32> ticks;
            for (const recorded_checksum& checksum : contents.checksums)
            {
                ticks.push_back(checksum.tick.value());
                EXPECT_EQ(checksum.checksum.quality, each.params.quality);
                // The per-unit checksums at the snapshot quality.
                EXPECT_FALSE(checksum.snapshot.entries.empty());
            }
            EXPECT_EQ(ticks, each.ticks) << each.params.to_string();
        }
    }

    TEST(simulation_recorder, auto_saves_once_and_stop_when_idle_gives_nothing)
    {
        recorder_fixture game;
        EXPECT_FALSE(game.recorder.stop(game.world.sim).has_value());
        EXPECT_FALSE(game.recorder.auto_save(game.world.sim));
        EXPECT_TRUE(std::filesystem::is_empty(game.folder.path()));

        game.start();
        run_recorded_ticks(game.world, game.recorder, game.frames, 20);
        EXPECT_TRUE(game.recorder.auto_save(game.world.sim));
        const std::filesystem::path auto_path = game.folder / "auto_game.korva_record";
        ASSERT_TRUE(std::filesystem::exists(auto_path));
        const auto first_time = std::filesystem::last_write_time(auto_path);
        run_recorded_ticks(game.world, game.recorder, game.frames, 20);
        EXPECT_FALSE(game.recorder.auto_save(game.world.sim));
        EXPECT_EQ(std::filesystem::last_write_time(auto_path), first_time);
        EXPECT_EQ(game.read_back(auto_path).meta_data.stop_tick, simulation_tick(20));

        ASSERT_TRUE(game.recorder.stop(game.world.sim).has_value());
        EXPECT_EQ(game.read_back(game.path).meta_data.stop_tick, simulation_tick(40));
        EXPECT_FALSE(game.recorder.has_saved_auto_recording());
        // Only the two files: no temporary file is left.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.folder.path()),
                                std::filesystem::directory_iterator()),
                  2);
    }

    TEST(simulation_recorder, keeps_the_audit_record_only_after_an_audited_sync_error)
    {
        recorder_fixture game;
        game.world.sim.get_audit_record().begin(0);
        game.start();
        run_recorded_ticks(game.world, game.recorder, game.frames, 5);
        EXPECT_TRUE(game.recorder.auto_save(game.world.sim));
        simulation_audit_record read;
        EXPECT_FALSE(read_sync_error_audit_record(game.folder / "auto_game.korva_record", read));

        game.world.sim.get_audit_record().set_sync_error_tick(simulation_tick(4));
        ASSERT_TRUE(game.recorder.stop(game.world.sim).has_value());
        ASSERT_TRUE(read_sync_error_audit_record(game.path, read));
        EXPECT_EQ(read.get_sync_error_tick(), simulation_tick(4));
        EXPECT_EQ(read.get_frames().size(), game.world.sim.get_audit_record().get_frames().size());
        game.world.sim.get_audit_record().reset();
    }

    TEST(simulation_recorder, a_failed_write_gives_nothing_and_leaves_no_file)
    {
        recorder_fixture game;
        game.path = game.folder / "missing_folder" / "game.korva_record";
        game.start();
        run_recorded_ticks(game.world, game.recorder, game.frames, 5);
        velk::testing::handler_recorder alerts(error_handler_result::skip);
        EXPECT_FALSE(game.recorder.stop(game.world.sim).has_value());
        EXPECT_FALSE(alerts.alerts().empty());
        // The recording ended all the same.
        EXPECT_FALSE(game.recorder.is_recording());
        EXPECT_TRUE(std::filesystem::is_empty(game.folder.path()));
    }
} // namespace velk
