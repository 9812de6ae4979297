#include "engine/gui/docking/dockable_window_state.h"
#include "support/handler_recorder.h"
#include "support/json_text.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::read_json_text;
        using velk::testing::to_json_text;

        TEST(dockable_window_state, defaults_are_left_out_and_restored)
        {
            dockable_window_state state;
            state.status = dockable_window_status::floating;
            EXPECT_EQ(to_json_text(state), "{\n    \"status\": \"floating\"\n}");

            dockable_window_state read;
            read.dock_direction = docking_dock_direction::bottom;
            read.dock_size = {1, 2};
            read.floating_area = rect(0, 0, 1, 1);
            read.first_column_width = 5;
            EXPECT_TRUE(read_json_text("{\"status\": \"floating\"}", read).empty());
            EXPECT_EQ(read, state);
        }

        TEST(dockable_window_state, every_field_round_trips)
        {
            dockable_window_state state;
            state.status = dockable_window_status::embedded_in_tab_container;
            state.dock_direction = docking_dock_direction::top;
            state.dock_size = {320, 100};
            state.floating_area = rect(5, 6, 105, 56);
            state.first_column_width = 0;
            const std::string text = to_json_text(state);
            EXPECT_EQ(text, "{\n    \"status\": \"embedded_in_tab_container\",\n    \"dock_direction\": \"top\",\n"
                            "    \"dock_size\": [320, 100],\n    \"floating_area\": {\n"
                            "        \"top_left\": [5, 6],\n        \"size\": [100, 50]\n    },\n"
                            "    \"first_column_width\": 0\n}");
            dockable_window_state read;
            EXPECT_TRUE(read_json_text(text, read).empty());
            EXPECT_EQ(read, state);
        }

        TEST(dockable_window_state, the_count_is_named_after_an_assertion)
        {
            handler_recorder recorder;
            EXPECT_EQ(to_string(dockable_window_status::count), "???");
            EXPECT_EQ(to_string(docking_dock_direction::count), "???");
            EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"false", "false"}));
        }
    } // namespace
} // namespace velk
