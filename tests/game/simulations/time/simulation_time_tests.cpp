#include "game/simulations/time/simulation_time.h"
#include "support/handler_recorder.h"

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
    } // namespace
} // namespace velk
