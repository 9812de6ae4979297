#include "engine/gui/build_view_params.h"
#include "engine/gui/gui_view/gui_view.h"
#include "engine/gui/layout/brush_layer.h"
#include "engine/gui/layout/column_layout.h"
#include "engine/gui/layout/dpi_scaling.h"
#include "engine/gui/layout/grid_layout.h"
#include "engine/gui/layout/margins.h"
#include "engine/gui/layout/window_layout.h"
#include "engine/gui/window.h"
#include "engine/reflection/reflected_object.h"
#include "engine/reflection/reflected_value.h"
#include "engine/rendering/dpi/dpi_manager.h"
#include "support/handler_recorder.h"
#include "support/json_text.h"
#include "tests/engine/gui/scoped_dpi.h"
#include "tests/engine/gui/test_brush_factory.h"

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
            velk::testing::scoped_dpi _dpi{{120, 1.25f}};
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

        window_layout make_layout(horizontal_alignment horizontal, vertical_alignment vertical, i32 width, i32 height,
                                  margins m)
        {
            window_layout layout;
            layout.horizontal_alignment = horizontal;
            layout.vertical_alignment = vertical;
            layout.width = width;
            layout.height = height;
            layout.margins = m;
            return layout;
        }

        TEST_F(layout_records, layouts_align_scale_and_deflate_inside_their_parent)
        {
            struct layout_case
            {
                const char* what;
                window_layout layout;
                rect parent;
                rect expected;
            };
            using h = horizontal_alignment;
            using v = vertical_alignment;
            const layout_case cases[] = {
                {"the default fills the parent", window_layout{}, rect(10, 20, 110, 70), rect(10, 20, 110, 70)},
                // Extent 125 + ceil(15 x 1.25) = 144; left after ceil(12.5), right before ceil(6.25).
                {"left and stretch", make_layout(h::left, v::stretch, 100, 0, {10, 0, 5, 0}), rect(0, 0, 300, 40),
                 rect(13, 0, 137, 40)},
                // Extent ceil(50) + ceil(4 x 1.25): from 145, ending 5 before the edge.
                {"right", make_layout(h::right, v::stretch, 40, 0, {0, 0, 4, 0}), rect(0, 0, 200, 100),
                 rect(145, 0, 195, 100)},
                // Extent ceil(25) + ceil(10): from 75, 10 above the bottom.
                {"bottom", make_layout(h::stretch, v::bottom, 0, 20, {0, 0, 0, 8}), rect(0, 10, 50, 110),
                 rect(0, 75, 50, 100)},
                // Width ceil(126.25) = 127, margins ignored: 100 - 63 = 37.
                {"center", make_layout(h::center, v::center, 101, 4, {10, 10, 10, 10}), rect(0, 0, 200, 20),
                 rect(37, 8, 164, 13)},
                {"margins wider than the parent", make_layout(h::stretch, v::stretch, 0, 0, {100, 0, 100, 0}),
                 rect(0, 0, 50, 50), rect(50, 0, 50, 50)},
            };
            for (const layout_case& c : cases)
            {
                EXPECT_EQ(c.layout.compute_area(c.parent), c.expected) << c.what;
            }
        }

        TEST_F(layout_records, the_display_source_scales_the_extent_but_margins_deflate_at_the_user_interface_scale)
        {
            dpi_manager::get().set_current_display_size({3840, 2160}); // scale 2
            window_layout layout =
                make_layout(horizontal_alignment::left, vertical_alignment::stretch, 100, 0, {10, 0, 5, 0});
            layout.dpi_source = dpi_source::current_display_size;
            EXPECT_EQ(layout.get_horizontal_extent(), 230);
            EXPECT_EQ(layout.compute_area(rect(0, 0, 500, 10)), rect(13, 0, 223, 10));
        }

        TEST_F(layout_records, the_alignment_count_asserts)
        {
            handler_recorder recorder;
            window_layout layout;
            layout.horizontal_alignment = horizontal_alignment::count;
            layout.compute_area(rect(0, 0, 10, 10));
            EXPECT_THAT(recorder.assert_texts(), ElementsAre("false"));
        }

        TEST_F(layout_records, a_grid_places_a_window_in_its_cell_and_lays_out_its_children)
        {
            grid_layout grid;
            grid.margin = {2, 1};
            grid.spacing = {3, 5};
            grid.cell_size = {10, 7};
            window parent("panel");
            parent.set_area(rect(100, 200, 400, 400));
            window icon("icon");
            window inner("inner");
            parent.add_child(&icon);
            icon.add_child(&inner);
            icon.set_layout_grid_coord(int2{2, 1});
            grid.place_window(parent, icon);
            EXPECT_EQ(icon.get_area(), rect(137, 218, 150, 227));
            EXPECT_EQ(inner.get_area(), rect(137, 218, 150, 227));

            handler_recorder recorder;
            icon.set_layout_grid_coord(std::nullopt);
            grid.place_window(parent, icon);
            EXPECT_THAT(recorder.alert_texts(), ElementsAre("Missing 'layout_grid_coord' from 'panel.icon'"));
            EXPECT_EQ(icon.get_area(), rect(103, 202, 116, 211));
            icon.remove_child(&inner);
            parent.remove_child(&icon);
        }

        TEST_F(layout_records, brush_layers_draw_in_their_layout_or_in_their_window_with_its_state)
        {
            velk::testing::test_brush_factory brushes;
            brush_layer layer;
            layer.brush.set_id(resource_id("frame"));
            layer.brush_render_style = brush_render_style::centered;
            layer.layout = make_layout(horizontal_alignment::left, vertical_alignment::top, 20, 10, {4, 4, 0, 0});

            window host("host");
            host.set_area(rect(0, 0, 100, 50));
            host.set_opacity(0.5f);
            gui_view view;
            layer.draw(host, view);
            ASSERT_EQ(view.get_brush_commands().size(), 1u);
            const gui_view_brush_command& drawn = view.get_brush_commands()[0];
            EXPECT_EQ(drawn.brush->get_name(), "frame");
            EXPECT_EQ(drawn.render_style, brush_render_style::centered);
            EXPECT_EQ(drawn.state, brush_state::normal);
            EXPECT_EQ(drawn.area, rect(5, 5, 30, 18));
            EXPECT_EQ(drawn.color, (color{1.f, 1.f, 1.f, 0.5f}));

            brush_layer_window component("component:frame", layer);
            EXPECT_EQ(&component.get_layout(), &layer.layout);
            host.add_child(&component);
            host.update_children_areas();
            EXPECT_EQ(component.get_area(), rect(5, 5, 30, 18));

            window other("other");
            struct state_case
            {
                bool is_enabled;
                window* hovered;
                window* focused;
                brush_state expected;
            };
            const state_case cases[] = {
                {true, nullptr, nullptr, brush_state::normal},
                {true, nullptr, &component, brush_state::focused},
                {true, &component, &component, brush_state::hovered},
                {true, &other, &other, brush_state::normal},
                {false, &component, &component, brush_state::disabled},
            };
            for (const state_case& c : cases)
            {
                view.clear();
                component.set_enabled(c.is_enabled);
                build_view_params params{view, {}, c.focused, c.hovered};
                component.build_view(params);
                ASSERT_EQ(view.get_brush_commands().size(), 1u);
                EXPECT_EQ(view.get_brush_commands()[0].state, c.expected);
                EXPECT_EQ(view.get_brush_commands()[0].area, rect(5, 5, 30, 18));
            }
            host.remove_child(&component);
        }

        TEST(layout_records_reflection, a_layout_reflects_read_only_values_in_order)
        {
            window_layout layout =
                make_layout(horizontal_alignment::left, vertical_alignment::bottom, 30, 12, {1, 2, 3, 4});
            const std::shared_ptr<reflected_value> value = window_layout::reflect("layout", layout);
            EXPECT_EQ(value->get_name(), "layout");
            const std::shared_ptr<reflected_object> fields = value->get_reflected_object();
            ASSERT_NE(fields, nullptr);
            std::vector<std::string> rows;
            for (const auto& field : fields->get_values())
            {
                rows.push_back(field->get_name() + "=" + field->to_string());
                EXPECT_FALSE(field->is_changable()) << field->get_name();
            }
            EXPECT_THAT(rows, ElementsAre("margins=1, 2, 3, 4", "width=30", "height=12", "horizontal_alignment=left",
                                          "vertical_alignment=bottom"));
            std::vector<std::string> sides;
            for (const auto& side : fields->get_values()[0]->get_reflected_object()->get_values())
            {
                sides.push_back(side->get_name() + "=" + side->to_string());
            }
            EXPECT_THAT(sides, ElementsAre("left=1", "right=3", "top=2", "bottom=4"));

            // Bound, not copied.
            layout.width = 31;
            EXPECT_EQ(fields->get_values()[1]->to_string(), "31");

            handler_recorder recorder;
            layout.vertical_alignment = vertical_alignment::count;
            window_layout::reflect("layout", layout);
            EXPECT_THAT(recorder.assert_texts(), ElementsAre("static_cast<size_t>(*data) < get_enum_size<EnumT>()"));
        }

        TEST(layout_records_json, margins_leave_out_zero_sides)
        {
            EXPECT_EQ(to_json_text(margins{}), "{}");
            EXPECT_EQ(to_json_text(margins{0, 2, 0, -1}), "{\n    \"top\": 2,\n    \"bottom\": -1\n}");
            margins read{7, 7, 7, 7};
            EXPECT_TRUE(read_json_text("{\"top\": 2, \"bottom\": -1}", read).empty());
            EXPECT_EQ(read, (margins{0, 2, 0, -1}));
        }

        TEST(layout_records_json, window_layouts_write_an_area_or_their_fields)
        {
            EXPECT_EQ(to_json_text(window_layout{}), "{}");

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
