#include "game/simulations/time/advance_progress.h"
#include "game/simulations/time/simulation_time.h"
#include "game/simulations/time/simulation_time_scale.h"
#include "support/handler_recorder.h"
#include "support/json_text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        TEST(simulation_time_test, the_clock_starts_once_and_derives_the_time_from_the_tick)
        {
            simulation_time time;
            EXPECT_FALSE(time.get_current_tick().has_value());

            handler_recorder recorder(error_handler_result::skip, true);
            time.set_current_tick(simulation_tick(12));
            EXPECT_EQ(time.get_current_tick(), simulation_tick(12));
            EXPECT_EQ(time.get_current_time(), 120.0 * 0.001);
            EXPECT_EQ(recorder.log_texts(), std::vector<std::string>{"Setting simulation current tick. tick=12"});

            time.set_current_tick(simulation_tick(0));
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"!_current_tick.has_value()"});
            time.reset();
        }

        // The steady clock the step-seconds tests set by hand.
        i64 simulation_time_test_clock_now = 0;
        i64 read_simulation_time_test_clock()
        {
            return simulation_time_test_clock_now;
        }

        TEST(simulation_time_test, ticks_print_none_without_a_value_and_the_time_never_drifts)
        {
            EXPECT_EQ(fmt::format("{}", simulation_tick()), "none");
            EXPECT_EQ(fmt::format("{}", simulation_tick(7)), "7");

            handler_recorder recorder(error_handler_result::skip, true);
            simulation_time time;
            time.set_current_tick(simulation_tick(0));
            EXPECT_EQ(time.get_current_time(), 0.0);
            for (u32 i = 0; i < 360000; ++i)
            {
                time.advance_tick();
            }
            EXPECT_EQ(time.get_current_tick(), simulation_tick(360000));
            EXPECT_EQ(time.get_current_time(), 3600.0);
            time.reset();
        }

        TEST(simulation_time_test, step_seconds_count_whole_milliseconds_since_the_last_advance_up_to_one_tick)
        {
            handler_recorder recorder(error_handler_result::skip, true);
            simulation_time time;
            time.set_monotonic_clock(&read_simulation_time_test_clock);
            time.set_current_tick(simulation_tick(0));
            simulation_time_test_clock_now = 1000000000;
            EXPECT_EQ(time.get_tick_step_seconds(1.f), 0.0) << "no advance in this process yet";

            time.advance_tick();
            struct step_case
            {
                i64 nanoseconds_after_tick;
                f32 time_scale;
                f64 seconds;
            };
            const step_case cases[] = {
                {0, 1.f, 0.0},
                {4900000, 2.f, 4 * 0.001 * 2.0},
                {30000000, 1.f, 0.01},
                {7000000, 0.5f, 7 * 0.001 * 0.5},
                {9999999, 1.f, 9 * 0.001},
            };
            for (const step_case& each : cases)
            {
                simulation_time_test_clock_now = 1000000000 + each.nanoseconds_after_tick;
                EXPECT_EQ(time.get_tick_step_seconds(each.time_scale), each.seconds)
                    << each.nanoseconds_after_tick << " ns at scale " << each.time_scale;
            }
            time.reset();
            EXPECT_EQ(time.get_tick_step_seconds(1.f), 0.0);
        }

        TEST(simulation_time_test, time_scales_step_to_their_neighbours_and_stop_at_the_ends)
        {
            struct scale_case
            {
                f32 current;
                bool up;
                f32 next;
            };
            const scale_case cases[] = {
                {1.f, true, 1.25f},    {2.f, true, 5.f},    {10.f, true, 10.f},   {0.3f, true, 0.5f},
                {12.f, true, 10.f},    {0.f, true, 0.25f},  {1.f, false, 0.75f},  {5.f, false, 2.f},
                {0.25f, false, 0.25f}, {12.f, false, 10.f}, {0.3f, false, 0.25f}, {1.1f, false, 1.f},
            };
            for (const scale_case& each : cases)
            {
                EXPECT_EQ(get_next_simulation_time_scale(each.current, each.up), each.next)
                    << each.current << (each.up ? " up" : " down");
            }
        }

        TEST(simulation_time_test, progress_stays_within_zero_and_one)
        {
            struct progress_case
            {
                f32 progress;
                f32 duration;
                f32 elapsed;
                f32 result;
            };
            const progress_case cases[] = {
                {0.f, 2.f, 0.5f, 0.25f}, {0.9f, 2.f, 1.f, 1.f},    {0.2f, 0.f, 0.f, 1.f}, {0.f, -1.f, 0.1f, 1.f},
                {0.5f, 1.f, -2.f, 0.f},  {0.5f, 4.f, -1.f, 0.25f}, {1.f, 0.f, -5.f, 1.f},
            };
            for (const progress_case& each : cases)
            {
                f32 progress = each.progress;
                advance_progress(progress, each.duration, each.elapsed);
                EXPECT_EQ(progress, each.result) << each.progress << " " << each.duration << " " << each.elapsed;
            }
        }

        TEST(simulation_time_test, the_saved_clock_is_only_its_tick)
        {
            handler_recorder recorder(error_handler_result::skip, true);
            simulation_time time;
            time.set_current_tick(simulation_tick(250));
            time.advance_tick();
            const std::string text = velk::testing::to_json_text<simulation_time&>(time);
            EXPECT_EQ(text, "{\n    \"current_tick\": 251\n}");

            simulation_time loaded;
            EXPECT_TRUE(velk::testing::read_json_text(text, loaded).empty());
            EXPECT_EQ(loaded.get_current_tick(), simulation_tick(251));
            EXPECT_EQ(loaded.get_current_time(), static_cast<f64>(2510) * 0.001);
            EXPECT_FALSE(loaded.get_last_tick_wall_clock_nanoseconds().has_value());

            simulation_time without_tick;
            EXPECT_EQ(velk::testing::read_json_text("{\"current_tick\": 4294967295}", without_tick),
                      std::vector<std::string>{"simulation time without current_tick"});
            EXPECT_FALSE(without_tick.get_current_tick().has_value());
            time.reset();
            loaded.reset();
        }
    } // namespace
} // namespace velk
