#include "engine/gui/docking/dockable_window_state.h"
#include "engine/gui/docking/dockable_window_type.h"
#include "engine/gui/docking/docking_window_info.h"
#include "engine/gui/helpers/brush_component.h"
#include "engine/gui/helpers/brush_state_named_colors.h"
#include "engine/gui/helpers/lazy_brush.h"
#include "engine/gui/panels/split_panel_orientation.h"
#include "engine/gui/reflect_box/reflected_value_text_colors.h"
#include "engine/gui/serialization/gui_field_forms.h"
#include "engine/gui/tooltips/button_tooltip.h"
#include "engine/gui/tooltips/tooltip_anchor_location.h"
#include "engine/math/rect.h"
#include "engine/platforms/win32/report_hresult_failure.h"
#include "engine/rendering/billboards/billboard_anchor.h"
#include "engine/rendering/brushes/brush_state.h"
#include "engine/rendering/fonts/font_alignment.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/json/make_json_schema_transform.h"
#include "engine/serialization/serialize.h"
#include "engine/strings/hashed_string.h"
#include "support/handler_recorder.h"
#include "support/json_text.h"
#include "tests/engine/gui/test_brush_factory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using ::testing::HasSubstr;
        using velk::testing::handler_recorder;
        using velk::testing::read_json_text;
        using velk::testing::to_json_text;

        // Every name of an enumeration in value order, then the count's.
        template <typename E> std::vector<std::string> all_names()
        {
            std::vector<std::string> names;
            for (u32 i = 0; i <= static_cast<u32>(E::count); ++i)
            {
                names.emplace_back(to_string(static_cast<E>(i)));
            }
            return names;
        }

        TEST(gui_records, enumerations_are_named_in_value_order_and_the_count_asserts)
        {
            handler_recorder recorder;
            EXPECT_THAT(all_names<billboard_anchor>(),
                        ElementsAre("center", "center_left", "center_right", "top", "top_left", "top_right", "bottom",
                                    "bottom_left", "bottom_right", "???"));
            EXPECT_THAT(all_names<dockable_window_status>(),
                        ElementsAre("none", "floating", "docked", "embedded_in_split_container",
                                    "embedded_in_tab_container", "???"));
            EXPECT_THAT(all_names<docking_dock_direction>(), ElementsAre("left", "right", "top", "bottom", "???"));
            EXPECT_THAT(all_names<dockable_window_type>(),
                        ElementsAre("normal", "split_container", "tab_container", "???"));
            EXPECT_THAT(all_names<split_panel_orientation>(), ElementsAre("vertical", "horizontal", "???"));
            EXPECT_THAT(all_names<tooltip_anchor_location>(),
                        ElementsAre("top_left", "top_right", "top_center", "bottom_left", "bottom_right",
                                    "bottom_center", "center_left", "center_right", "???"));
            EXPECT_THAT(all_names<font_alignment>(),
                        ElementsAre("left", "center", "right", "top_left", "top_center", "top_right", "bottom_left",
                                    "bottom_center", "bottom_right", "???"));
            EXPECT_THAT(all_names<brush_state>(),
                        ElementsAre("normal", "disabled", "focused", "pressed", "hovered", "???"));
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>(8, "false"));
            EXPECT_EQ(to_string(static_cast<brush_state>(9)), "");
        }

        struct anchored
        {
            tooltip_anchor_location anchor = tooltip_anchor_location::bottom_left;
        };

        void serialize(serializer& s, anchored& value)
        {
            serialize(s, "anchor", value.anchor);
        }

        TEST(gui_records, a_name_that_matches_only_without_case_is_an_error_and_keeps_the_value)
        {
            anchored read;
            const std::vector<std::string> errors = read_json_text("{\"anchor\": \"Top_Left\"}", read);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_THAT(errors[0], HasSubstr("failed to parse \"Top_Left\". key=anchor"));
            EXPECT_EQ(read.anchor, tooltip_anchor_location::bottom_left);
            EXPECT_TRUE(read_json_text("{\"anchor\": \"center_right\"}", read).empty());
            EXPECT_EQ(read.anchor, tooltip_anchor_location::center_right);
        }

        TEST(gui_records, a_default_button_tooltip_writes_nothing_and_a_full_one_round_trips)
        {
            EXPECT_EQ(to_json_text(button_tooltip{}), "{}");

            button_tooltip tooltip;
            tooltip.anchor_location_on_button = tooltip_anchor_location::top_left;
            tooltip.title_text.set_id(resource_id(":Jump"));
            EXPECT_EQ(to_json_text(tooltip),
                      "{\n    \"anchor_location_on_button\": \"top_left\",\n    \"title_text\": \":Jump\"\n}");

            tooltip.anchor_location_on_tooltip = tooltip_anchor_location::bottom_center;
            tooltip.title_icon.set_id(resource_id("icon_jump"));
            tooltip.title_color.set_id(resource_id("title"));
            tooltip.description.set_id(resource_id("jump_description"));
            tooltip.description_blocks.resize(2);
            tooltip.description_blocks[0].text.set_id(resource_id("jump_cost"));
            tooltip.description_blocks[0].color.set_id(resource_id("red"));
            tooltip.description_blocks[1].text.set_id(resource_id("jump_time"));
            const std::string text = to_json_text(tooltip);

            button_tooltip read;
            read.description_blocks.resize(5);
            EXPECT_TRUE(read_json_text(text, read).empty());
            EXPECT_EQ(read.anchor_location_on_button, tooltip_anchor_location::top_left);
            EXPECT_EQ(read.anchor_location_on_tooltip, tooltip_anchor_location::bottom_center);
            EXPECT_EQ(read.title_icon.get_id().get_text(), "icon_jump");
            EXPECT_EQ(read.title_color.get_id().get_text(), "title");
            EXPECT_EQ(read.description.get_id().get_text(), "jump_description");
            ASSERT_EQ(read.description_blocks.size(), 2u);
            EXPECT_EQ(read.description_blocks[0].color.get_id().get_text(), "red");
            EXPECT_EQ(read.description_blocks[1].text.get_id().get_text(), "jump_time");
            EXPECT_FALSE(read.description_blocks[1].color.has_id());
            EXPECT_EQ(to_json_text(std::move(read)), text);

            // Missing keys take the defaults back.
            EXPECT_TRUE(read_json_text("{}", tooltip).empty());
            EXPECT_EQ(to_json_text(std::move(tooltip)), "{}");
        }

        TEST(gui_records, a_button_tooltip_refreshes_only_the_references_it_holds)
        {
            // Only brushes have a factory here: touching an empty text or
            // colour reference would fail.
            velk::testing::test_brush_factory brushes;
            button_tooltip tooltip;
            tooltip.refresh_resources();
            EXPECT_EQ(brushes.get_count, 0);
            tooltip.title_icon.set_id(resource_id("icon_jump"));
            tooltip.refresh_resources();
            EXPECT_EQ(brushes.get_count, 1);
            EXPECT_EQ(tooltip.title_icon->get_name(), "icon_jump");
            EXPECT_EQ(brushes.get_count, 1);
        }

        struct limited_list
        {
            std::vector<i32> values;
        };

        void serialize(serializer& s, limited_list& list)
        {
            serialize_optional_vector(s, "values", list.values, 2);
        }

        TEST(gui_records, optional_lists_are_left_out_when_empty_and_read_empty_past_their_maximum)
        {
            EXPECT_EQ(to_json_text(limited_list{}), "{}");
            limited_list read{{7}};
            EXPECT_TRUE(read_json_text("{}", read).empty());
            EXPECT_TRUE(read.values.empty());
            EXPECT_TRUE(read_json_text("{\"values\": [1, 2]}", read).empty());
            EXPECT_THAT(read.values, ElementsAre(1, 2));
            const std::vector<std::string> errors = read_json_text("{\"values\": [1, 2, 3]}", read);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_THAT(errors[0], HasSubstr("size overflow. key=values expected_size=2 actual_size=3"));
            EXPECT_TRUE(read.values.empty());
        }

        // A split container holding a window and a tab container of two.
        std::unique_ptr<docking_window_info> make_tree()
        {
            auto root = std::make_unique<docking_window_info>();
            root->type = dockable_window_type::split_container;
            root->state.status = dockable_window_status::floating;
            root->state.floating_area = rect(400, 80, 1000, 380);
            root->split_container_info = std::make_unique<docking_split_container_info>();
            root->split_container_info->split_percentage = 0.5f;
            auto& a = root->split_container_info->child_a_info;
            a = std::make_unique<docking_window_info>();
            a->id = "watch_unit_window";
            a->state.status = dockable_window_status::embedded_in_split_container;
            auto& b = root->split_container_info->child_b_info;
            b = std::make_unique<docking_window_info>();
            b->type = dockable_window_type::tab_container;
            b->state.status = dockable_window_status::embedded_in_split_container;
            b->tab_container_info = std::make_unique<docking_tab_container_info>();
            for (const char* id : {"chat", "log"})
            {
                auto tab = std::make_unique<docking_window_info>();
                tab->id = id;
                tab->state.status = dockable_window_status::embedded_in_tab_container;
                tab->state.first_column_width = 40;
                b->tab_container_info->child_infos.push_back(std::move(tab));
            }
            return root;
        }

        std::string to_json_text(docking_window_info& info)
        {
            json_string_writer w;
            serialize(w.get_serializer(), info);
            return w.get_string();
        }

        TEST(gui_records, docking_nodes_round_trip_with_their_subtrees)
        {
            const std::unique_ptr<docking_window_info> tree = make_tree();
            const std::string text = to_json_text(*tree);
            EXPECT_THAT(text, HasSubstr("\"split_percentage\": 0.5"));
            EXPECT_THAT(text, HasSubstr("\"id\": \"watch_unit_window\""));

            docking_window_info read;
            EXPECT_TRUE(read_json_text(text, read).empty());
            ASSERT_NE(read.split_container_info, nullptr);
            EXPECT_EQ(read.split_container_info->orientation, split_panel_orientation::horizontal);
            const docking_window_info& tabs = *read.split_container_info->child_b_info;
            ASSERT_NE(tabs.tab_container_info, nullptr);
            ASSERT_EQ(tabs.tab_container_info->child_infos.size(), 2u);
            EXPECT_EQ(tabs.tab_container_info->child_infos[1]->id, "log");
            EXPECT_EQ(tabs.tab_container_info->child_infos[1]->state.first_column_width, 40);
            EXPECT_EQ(to_json_text(read), text);
        }

        TEST(gui_records, a_new_node_is_a_normal_window_with_the_default_state)
        {
            docking_window_info info;
            EXPECT_EQ(info.type, dockable_window_type::normal);
            EXPECT_EQ(info.split_container_info, nullptr);
            EXPECT_EQ(info.tab_container_info, nullptr);
            EXPECT_EQ(info.state, dockable_window_state{});
            EXPECT_EQ(info.state.dock_size, (int2{100, 100}));
            EXPECT_EQ(info.state.floating_area, rect(10, 10, 200, 200));
            EXPECT_EQ(to_json_text(info), "{\n    \"type\": \"normal\",\n    \"state\": {\n"
                                          "        \"status\": \"none\"\n    }\n}");
        }

        TEST(gui_records, an_absent_owned_node_keeps_the_old_one_and_a_present_one_replaces_it_whole)
        {
            const std::unique_ptr<docking_window_info> tree = make_tree();
            const docking_split_container_info* const old_info = tree->split_container_info.get();
            EXPECT_TRUE(
                read_json_text("{\"type\": \"split_container\", \"state\": {\"status\": \"docked\"}}", *tree).empty());
            EXPECT_EQ(tree->split_container_info.get(), old_info);
            EXPECT_EQ(tree->state.status, dockable_window_status::docked);

            EXPECT_TRUE(read_json_text("{\"type\": \"split_container\", \"state\": {\"status\": \"docked\"}, "
                                       "\"split_container_info\": {\"orientation\": \"vertical\", "
                                       "\"split_percentage\": 0.25}}",
                                       *tree)
                            .empty());
            ASSERT_NE(tree->split_container_info, nullptr);
            EXPECT_EQ(tree->split_container_info->orientation, split_panel_orientation::vertical);
            EXPECT_EQ(tree->split_container_info->split_percentage, 0.25f);
            EXPECT_EQ(tree->split_container_info->child_a_info, nullptr);
            EXPECT_EQ(tree->split_container_info->child_b_info, nullptr);
        }

        struct optional_colors
        {
            std::optional<brush_state_named_colors> colors;
        };

        void serialize(serializer& s, optional_colors& value)
        {
            serialize_optional(s, "colors", value.colors);
        }

        TEST(gui_records, named_colors_per_state_are_written_when_set_even_if_empty)
        {
            EXPECT_EQ(to_json_text(optional_colors{}), "{}");
            optional_colors set{brush_state_named_colors{}};
            const std::string empty_text = to_json_text(set);
            EXPECT_THAT(empty_text, HasSubstr("\"colors\""));
            optional_colors read;
            EXPECT_TRUE(read_json_text(empty_text, read).empty());
            EXPECT_TRUE(read.colors.has_value());

            (*set.colors)[brush_state::hovered].set_id(resource_id("highlight"));
            (*set.colors)[brush_state::normal].set_id(resource_id("text"));
            EXPECT_EQ(to_json_text(set), "{\n    \"colors\": {\n        \"normal\": \"text\",\n"
                                         "        \"hovered\": \"highlight\"\n    }\n}");
            EXPECT_TRUE(read_json_text(to_json_text(set), read).empty());
            EXPECT_EQ((*read.colors)[brush_state::hovered].get_id().get_text(), "highlight");
            EXPECT_FALSE((*read.colors)[brush_state::pressed].has_id());
        }

        TEST(gui_records, brush_components_write_what_differs_from_their_defaults)
        {
            brush_component component;
            component.brush.set_id(resource_id("panel"));
            EXPECT_EQ(to_json_text(component), "{\n    \"brush\": \"panel\"\n}");

            // A layout equal to the default is still written once it is set.
            component.layout = window_layout{};
            component.outer_margins = margins{2, 0, 2, 0};
            component.use_control_brush_state = false;
            component.brush_render_style = brush_render_style::repeated_horizontal;
            const std::string text = to_json_text(component);
            EXPECT_EQ(text, "{\n    \"brush\": \"panel\",\n    \"brush_render_style\": \"repeated_horizontal\",\n"
                            "    \"layout\": {},\n    \"outer_margins\": {\n        \"left\": 2,\n"
                            "        \"right\": 2\n    },\n    \"use_control_brush_state\": false\n}");

            brush_component read;
            read.highlighted_brush.set_id(resource_id("old"));
            EXPECT_TRUE(read_json_text(text, read).empty());
            EXPECT_FALSE(read.highlighted_brush.has_id());
            ASSERT_TRUE(read.layout.has_value());
            EXPECT_EQ(*read.layout, window_layout{});
            EXPECT_EQ(read.outer_margins, (margins{2, 0, 2, 0}));
            EXPECT_FALSE(read.use_control_brush_state);
            EXPECT_EQ(read.brush_render_style, brush_render_style::repeated_horizontal);
        }

        TEST(gui_records, lazy_brushes_name_their_colours_after_the_states)
        {
            lazy_brush value;
            EXPECT_EQ(to_json_text(value), "{}");
            value.fill_colors[0] = color{1.f, 0.f, 0.f, 1.f};
            value.fill_colors[static_cast<std::size_t>(brush_state::hovered)] = color{0.f, 0.f, 1.f, 1.f};
            value.border_colors[static_cast<std::size_t>(brush_state::disabled)] = color{0.f, 0.f, 0.f, 1.f};
            const std::string text = to_json_text(value);
            EXPECT_EQ(text, "{\n    \"fill_color\": \"ffff0000\",\n    \"fill_color_hovered\": \"ff0000ff\",\n"
                            "    \"border_color_disabled\": \"ff000000\"\n}");
            lazy_brush read;
            read.border_colors[0] = color{};
            EXPECT_TRUE(read_json_text(text, read).empty());
            EXPECT_EQ(read.fill_colors, value.fill_colors);
            EXPECT_EQ(read.border_colors, value.border_colors);
        }

        struct text_colors
        {
            reflected_value_text_colors colors{};
        };

        void serialize(serializer& s, text_colors& value)
        {
            serialize_reflected_value_text_colors(s, "text_colors", value.colors);
        }

        TEST(gui_records, the_text_colours_of_property_views_are_an_object_of_six_names)
        {
            text_colors value;
            value.colors[0] = color{1.f, 1.f, 1.f, 1.f};
            value.colors[5] = color{0.f, 0.5f, 0.f, 1.f};
            const std::string text = to_json_text(value);
            EXPECT_EQ(text, "{\n    \"text_colors\": {\n        \"white\": \"ffffffff\",\n"
                            "        \"red\": \"00000000\",\n        \"green\": \"00000000\",\n"
                            "        \"dimmed_white\": \"00000000\",\n        \"dimmed_red\": \"00000000\",\n"
                            "        \"dimmed_green\": \"ff008000\"\n    }\n}");
            text_colors read;
            EXPECT_TRUE(read_json_text(text, read).empty());
            EXPECT_EQ(read.colors[0], value.colors[0]);
            EXPECT_EQ(read.colors[5].g, 128.f / 255.f);
        }

        TEST(gui_records, rects_are_made_from_edges_corners_or_a_size_and_never_inside_out)
        {
            EXPECT_EQ(rect(int2{1, 2}, int2{3, 4}), rect(1, 2, 3, 4));
            EXPECT_EQ(rect::from_position_and_size({1, 2}, {3, 4}), rect(1, 2, 4, 6));
            handler_recorder recorder;
            rect::from_position_and_size({5, 5}, {-1, 0});
            rect(int2{0, 3}, int2{0, 2});
            EXPECT_THAT(recorder.assert_texts(), ElementsAre("left <= right", "top <= bottom"));
        }

        struct named
        {
            hashed_string name;
        };

        void serialize(serializer& s, named& value)
        {
            serialize(s, "name", value.name);
        }

        TEST(gui_records, hashed_strings_travel_as_text_and_hash_it_again)
        {
            EXPECT_EQ(hashed_string().get_hash(), 0u);
            EXPECT_EQ(hashed_string().get_text(), "");
            EXPECT_EQ(hashed_string("a").get_hash(), 0xaf63dc4c8601ec8cull); // 64-bit FNV-1a of "a"
            named read;
            EXPECT_TRUE(read_json_text("{\"name\": \"a\"}", read).empty());
            EXPECT_EQ(read.name, hashed_string("a"));
            EXPECT_EQ(to_json_text(read), "{\n    \"name\": \"a\"\n}");
        }

        TEST(gui_records, the_transform_schema_requires_a_position_and_a_rotation)
        {
            json_string_writer w;
            make_json_schema_transform().write_members(w.get_serializer().get_writer());
            EXPECT_EQ(w.get_string(), "{\n    \"type\": \"object\",\n    \"properties\": {\n"
                                      "        \"position\": {\n            \"$ref\": \"#/$defs/float3\"\n        },\n"
                                      "        \"rotation\": {\n            \"type\": \"array\",\n"
                                      "            \"items\": {\n                \"type\": \"number\"\n            }\n"
                                      "        }\n    },\n    \"required\": [\n        \"position\",\n"
                                      "        \"rotation\"\n    ],\n    \"unevaluatedProperties\": false\n}");
        }

        TEST(gui_records, a_failed_hresult_is_alerted_from_the_callers_place)
        {
            {
                handler_recorder recorder;
                EXPECT_FALSE(report_hresult_failure("engine/rendering/device.cpp", 12, "create_device()", 0x80070057u,
                                                    "The parameter is incorrect."));
                ASSERT_EQ(recorder.alerts().size(), 1u);
                EXPECT_EQ(recorder.alerts()[0].text,
                          "FAILED(create_device()). hr=80070057 msg=The parameter is incorrect.");
                EXPECT_EQ(recorder.alerts()[0].source_path, "engine/rendering/device.cpp");
                EXPECT_EQ(recorder.alerts()[0].line, 12u);
            }
            handler_recorder breaking(error_handler_result::debug_break);
            EXPECT_TRUE(report_hresult_failure("a.cpp", 1, "f()", 0x80004005u, ""));
        }
    } // namespace
} // namespace velk
