#include "engine/gui/layout/brush_layer.h"
#include "engine/gui/layout/column_layout.h"
#include "engine/gui/layout/dpi_scaling.h"
#include "engine/gui/layout/grid_layout.h"
#include "engine/gui/layout/margins.h"
#include "engine/gui/layout/window_layout.h"
#include "engine/rendering/dpi/dpi_manager.h"
#include "support/handler_recorder.h"
#include "tests/engine/gui/gui_json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using velk::testing::handler_recorder;
        using velk::testing::read_json_text;
        using velk::testing::to_json_text;

        // Runs at 120 DPI (scale 1.25) unless a test asks for another.
        class layout_records : public ::testing::Test
        {
          protected:
            layout_records() { dpi_manager::get().set_actual_dpi(120); }
            ~layout_records() override { dpi_manager::get().set_actual_dpi(96); }
        };

        TEST_F(layout_records, scaling_rounds_up_or_down_and_overflows_to_the_minimum)
        {
            EXPECT_EQ(get_dpi_scaled_size(3, -3), (int2{4, -3}));
            EXPECT_EQ(get_dpi_scaled_size_rounded_down(3, -3), (int2{3, -4}));
            EXPECT_EQ(scale_rounded_up(2000000000, 2.f), std::numeric_limits<i32>::min());
            EXPECT_EQ(scale_rounded_up(-2000000000, 2.f), std::numeric_limits<i32>::min());
            EXPECT_EQ(get_dpi_unscaled_length(4, dpi_source::user_interface), 4); // 3.2 rounded up
            EXPECT_EQ(get_dpi_unscaled_length(5, dpi_source::user_interface), 4);
            dpi_manager::get().set_current_display_size({0, 0});
            EXPECT_EQ(get_dpi_unscaled_length(7, dpi_source::current_display_size), 7);
            dpi_manager::get().set_current_display_size({3840, 2160});
            EXPECT_EQ(get_dpi_unscaled_length(7, dpi_source::current_display_size), 4);
            dpi_manager::get().set_current_display_size({1920, 1080});
        }

        TEST_F(layout_records, margins_deflate_and_inflate_without_turning_inside_out)
        {
            const margins m{3, 4, 5, 6}; // scaled 4, 5, 7, 8
            EXPECT_EQ(m.get_dpi_scaled_left(), 4);
            EXPECT_EQ(m.get_dpi_scaled_bottom(), 8);
            EXPECT_EQ(m.deflate_rect_dpi_scaled(rect(0, 0, 100, 50)), rect(4, 5, 93, 42));
            // Narrower and lower than the two sides: empty at the new left and top.
            EXPECT_EQ(m.deflate_rect_dpi_scaled(rect(10, 10, 20, 20)), rect(14, 15, 14, 15));
            EXPECT_EQ(m.inflate_rect_scaled(rect(10, 10, 20, 20), 0.5f), rect(8, 8, 23, 23));
        }

        TEST_F(layout_records, grid_sizes_scale_with_their_source_and_cells_with_the_actual_scale)
        {
            grid_layout grid;
            grid.margin = {2, 1};
            grid.spacing = {3, 5};
            grid.cell_size = {10, 7};
            EXPECT_EQ(grid.get_width(0), 5);                // 4 x 1.25
            EXPECT_EQ(grid.get_width(3), 50);               // (4 + 30 + 6) x 1.25
            EXPECT_EQ(grid.get_size(2, 2), (int2{34, 27})); // 33.75 and 26.25 rounded up
            grid.dpi_source = dpi_source::current_display_size;
            dpi_manager::get().set_current_display_size({3840, 2160});
            EXPECT_EQ(grid.get_width(3), 80);
            dpi_manager::get().set_current_display_size({1920, 1080});

            // Cells 13 x 9 (or 12 x 8 down), spacing 4 x 7, margin 3 x 2.
            EXPECT_EQ(grid.get_cell_rect({100, 200}, {0, 0}, {1, 1}, false), rect(103, 202, 116, 211));
            EXPECT_EQ(grid.get_cell_rect({100, 200}, {2, 1}, {2, 3}, false), rect(137, 218, 167, 259));
            EXPECT_EQ(grid.get_cell_rect({0, 0}, {1, 1}, {1, 1}, true), rect(19, 17, 31, 25));
        }

        TEST_F(layout_records, a_negative_cell_span_trips_the_rect_assertions)
        {
            handler_recorder recorder;
            grid_layout grid;
            grid.cell_size = {10, 10};
            grid.get_cell_rect({0, 0}, {0, 0}, {-1, -1}, false);
            EXPECT_THAT(recorder.assert_texts(), ElementsAre("left <= right", "top <= bottom"));
        }

        TEST_F(layout_records, columns_follow_each_other_and_the_last_takes_the_rest)
        {
            const column_layout columns{{10, 21}}; // 13 and 27 scaled
            const rect area(5, 1, 105, 9);
            EXPECT_EQ(columns.get_column_rect(area, 0), rect(5, 1, 18, 9));
            EXPECT_EQ(columns.get_column_rect(area, 1), rect(18, 1, 45, 9));
            EXPECT_EQ(columns.get_column_rect(area, 2), rect(45, 1, 105, 9));
            EXPECT_EQ(columns.get_column_rect(area, 7), rect(45, 1, 105, 9));
            EXPECT_EQ(columns.get_column_rect(rect(0, 0, 30, 9), 2), rect(40, 0, 40, 9));
        }

        TEST(layout_records_json, margins_leave_out_zero_sides)
        {
            EXPECT_EQ(to_json_text(margins{}), "{\n}");
            EXPECT_EQ(to_json_text(margins{0, 2, 0, -1}), "{\n    \"top\": 2,\n    \"bottom\": -1\n}");
            margins read{7, 7, 7, 7};
            EXPECT_TRUE(read_json_text("{\"top\": 2, \"bottom\": -1}", read).empty());
            EXPECT_EQ(read, (margins{0, 2, 0, -1}));
        }

        TEST(layout_records_json, window_layouts_write_an_area_or_their_fields)
        {
            EXPECT_EQ(to_json_text(window_layout{}), "{\n}");

            window_layout top_left;
            top_left.horizontal_alignment = horizontal_alignment::left;
            top_left.vertical_alignment = vertical_alignment::top;
            top_left.margins = {10, 20, 0, 0};
            top_left.width = 30;
            top_left.height = 40;
            EXPECT_EQ(to_json_text(top_left),
                      "{\n    \"area\": {\n        \"top_left\": [10, 20],\n        \"size\": [30, 40]\n    }\n}");

            window_layout centered;
            centered.horizontal_alignment = horizontal_alignment::center;
            centered.margins.right = 5;
            centered.height = 12;
            centered.dpi_source = dpi_source::current_display_size;
            const std::string text = to_json_text(centered);
            EXPECT_EQ(text,
                      "{\n    \"margins\": {\n        \"right\": 5\n    },\n    \"height\": 12,\n"
                      "    \"horizontal_alignment\": \"center\",\n    \"dpi_source\": \"current_display_size\"\n}");

            window_layout read = top_left;
            EXPECT_TRUE(read_json_text(text, read).empty());
            EXPECT_EQ(read, centered);
            read = window_layout{};
            EXPECT_TRUE(read_json_text(to_json_text(top_left), read).empty());
            EXPECT_EQ(read, top_left);
        }

        TEST(layout_records_json, an_area_wins_and_unknown_names_keep_the_value)
        {
            window_layout read;
            EXPECT_TRUE(read_json_text("{\"area\": {\"top_left\": [1, 2], \"size\": [3, 4]}, \"width\": 99, "
                                       "\"horizontal_alignment\": \"right\"}",
                                       read)
                            .empty());
            EXPECT_EQ(read.horizontal_alignment, horizontal_alignment::left);
            EXPECT_EQ(read.margins, (margins{1, 2, 0, 0}));
            EXPECT_EQ(read.width, 3);
            EXPECT_EQ(read.height, 4);

            read = window_layout{};
            const auto errors = read_json_text("{\"vertical_alignment\": \"Top\"}", read);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("failed to parse \"Top\". key=vertical_alignment"), std::string::npos)
                << errors[0];
            EXPECT_EQ(read.vertical_alignment, vertical_alignment::stretch);
        }

        TEST(layout_records_json, brush_layers_leave_out_their_defaults)
        {
            brush_layer layer;
            layer.brush.set_id(resource_id("hud_frame"));
            EXPECT_EQ(to_json_text(layer), "{\n    \"brush\": \"hud_frame\"\n}");
            layer.layout.width = 8;
            layer.brush_render_style = brush_render_style::repeated_vertical;
            const std::string text = to_json_text(layer);
            EXPECT_EQ(text, "{\n    \"layout\": {\n        \"width\": 8\n    },\n    \"brush\": \"hud_frame\",\n"
                            "    \"brush_render_style\": \"repeated_vertical\"\n}");
            brush_layer read;
            EXPECT_TRUE(read_json_text(text, read).empty());
            EXPECT_EQ(read.layout, layer.layout);
            EXPECT_EQ(read.brush.get_id(), layer.brush.get_id());
            EXPECT_EQ(read.brush_render_style, brush_render_style::repeated_vertical);
        }
    } // namespace
} // namespace velk
