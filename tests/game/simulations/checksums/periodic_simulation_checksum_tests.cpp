#include "engine/io/file_stream.h"
#include "engine/settings/basic_setting.h"
#include "engine/settings/setting_repository.h"
#include "engine/settings/uint_setting.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/checksums/periodic_simulation_checksum_params.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/checksums/simulation_checksum_tracer.h"
#include "support/handler_recorder.h"
#include "support/json_text.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    TEST(periodic_simulation_checksum_params_test, checksum_ticks_count_from_the_starting_tick)
    {
        const periodic_simulation_checksum_params params{1000, simulation_checksum_quality::minimal};
        const simulation_tick start(5);
        for (const u32 tick : {5u, 1005u, 2005u})
        {
            EXPECT_TRUE(params.is_checksum_tick(start, simulation_tick(tick))) << tick;
        }
        for (const u32 tick : {6u, 1000u, 1004u, 2006u})
        {
            EXPECT_FALSE(params.is_checksum_tick(start, simulation_tick(tick))) << tick;
        }
        for (const periodic_simulation_checksum_params off :
             {periodic_simulation_checksum_params{0, simulation_checksum_quality::full},
              periodic_simulation_checksum_params{1000, simulation_checksum_quality::none}})
        {
            EXPECT_FALSE(off.is_enabled());
            EXPECT_FALSE(off.is_checksum_tick(start, simulation_tick(5)));
            EXPECT_FALSE(off.is_checksum_tick(start, simulation_tick(1005)));
        }
        velk::testing::handler_recorder recorder;
        EXPECT_FALSE(params.is_checksum_tick(simulation_tick(10), simulation_tick(5)));
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"current_tick >= starting_tick"});
    }

    TEST(periodic_simulation_checksum_params_test, text_stored_form_and_settings)
    {
        periodic_simulation_checksum_params params;
        EXPECT_EQ(params.to_string(), "{ quality:minimal , tick_interval:1000 }");
        params = {250, simulation_checksum_quality::full};
        const std::string text = velk::testing::to_json_text(params);
        EXPECT_EQ(text, "{\n    \"tick_interval\": 250,\n    \"quality\": 2\n}");
        periodic_simulation_checksum_params read;
        EXPECT_TRUE(velk::testing::read_json_text(text, read).empty());
        EXPECT_EQ(read, params);
        EXPECT_EQ(velk::testing::read_json_text("{\"tick_interval\": 3, \"quality\": 4}", read),
                  std::vector<std::string>{"enum out of range. key=quality value=4"});

        periodic_simulation_checksum_settings settings;
        periodic_simulation_checksum_params::register_settings(settings, "game_client.recorder_checksum");
        setting_repository repository(nullptr);
        periodic_simulation_checksum_params::add_settings(settings, repository);
        ASSERT_EQ(repository.get_settings().size(), 2u);
        EXPECT_EQ(repository.get_settings()[0]->get_name(), "game_client.recorder_checksum.interval");
        EXPECT_EQ(repository.get_settings()[1]->get_name(), "game_client.recorder_checksum.quality");
        EXPECT_EQ(periodic_simulation_checksum_params::from_settings(settings), periodic_simulation_checksum_params{});
        settings.interval->current_value = 10;
        settings.quality->current_value = simulation_checksum_quality::full;
        EXPECT_EQ(periodic_simulation_checksum_params::from_settings(settings),
                  (periodic_simulation_checksum_params{10, simulation_checksum_quality::full}));
    }

    TEST(simulation_checksum_tracer_test, a_trace_file_in_its_folder_with_one_line_per_value)
    {
        velk::testing::temp_folder root;
        const std::filesystem::path folder = root.path() / "checksum_traces";
        const std::filesystem::path path =
            simulation_checksum_tracer::make_file_path(folder, "game_7", "client_tick.300", true);
        EXPECT_EQ(path, folder / "game_7.client_tick.300.checksum_trace");
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        {
            file_stream_ptr file = open_file_stream(path, file_mode::create_write, true);
            ASSERT_NE(file, nullptr);
            velk::testing::test_world_options options;
            options.is_player_victory_enabled = true;
            velk::testing::test_world world(options);
            checksum_trace trace(file.get());
            world.sim.make_checksum(simulation_checksum_quality::minimal, &trace);
        }
        const std::string text = velk::testing::read_file_bytes(path);
        EXPECT_TRUE(text.starts_with("make_checksum. tick=0 , quality=minimal\n")) << text;
        EXPECT_TRUE(text.ends_with("is_player_victory_enabled:1\n")) << text;
        // A trace without a stream swallows every line.
        checksum_trace nowhere;
        nowhere.write_line("units:1");
    }

    TEST(simulation_checksum_tracer_test, file_name_parts_from_peers_stay_inside_the_folder)
    {
        velk::testing::temp_folder root;
        const std::filesystem::path folder = root.path() / "checksum_traces";
        // Each case: the two parts and the file name they give.
        const std::pair<std::pair<std::string, std::string>, std::string> cases[] = {
            {{"../../etc", "server_tick_5"}, ".._.._etc.server_tick_5.checksum_trace"},
            {{"/abs/path", "x"}, "_abs_path.x.checksum_trace"},
            {{"a\\b", "c:d e"}, "a_b.c_d_e.checksum_trace"},
            {{"..", ".."}, "......checksum_trace"},
            {{"", ""}, "..checksum_trace"},
            {{std::string(100, 'g'), "t"}, std::string(64, 'g') + ".t.checksum_trace"},
        };
        for (const auto& [parts, name] : cases)
        {
            const std::filesystem::path path =
                simulation_checksum_tracer::make_file_path(folder, parts.first, parts.second, false);
            EXPECT_EQ(path, folder / name);
            EXPECT_EQ(path.parent_path(), folder);
        }
        velk::testing::handler_recorder recorder;
        EXPECT_TRUE(simulation_checksum_tracer::make_file_path({}, "a", "b", false).empty());
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"!folder.empty()"});
    }
} // namespace velk
