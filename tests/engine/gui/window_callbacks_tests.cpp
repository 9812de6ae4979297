#include "engine/gui/docking/docking_visibility_callbacks.h"
#include "engine/gui/focused_event_filter.h"
#include "engine/gui/gui_refresh_notices.h"
#include "engine/gui/reflect_box/reflect_box_row.h"
#include "engine/gui/tooltips/tooltip_build_callback.h"
#include "engine/gui/window.h"
#include "engine/gui/window_focus_controller.h"
#include "engine/reflection/reflected_object.h"
#include "engine/reflection/reflected_object_value.h"
#include "engine/reflection/reflected_value.h"
#include "support/handler_recorder.h"
#include "tests/engine/gui/scoped_dpi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using velk::testing::handler_recorder;

        // The rows of a reflected object as "name=text".
        std::map<std::string, std::string> get_texts(const reflected_object& object)
        {
            std::map<std::string, std::string> texts;
            for (const auto& value : object.get_values())
            {
                texts[value->get_name()] = value->to_string();
            }
            return texts;
        }

        // A controller "root" with the focusable windows "a" and "b".
        class window_callbacks : public ::testing::Test
        {
          protected:
            window_callbacks()
            {
                root.make_focus_controller({true, true});
                root.set_area(rect(0, 0, 200, 100));
                for (window* w : {&a, &b})
                {
                    w->set_focusable_ever(true);
                    root.add_child(w);
                }
            }
            ~window_callbacks() override
            {
                root.remove_child(&a);
                root.remove_child(&b);
            }

            velk::testing::scoped_dpi dpi{{96, 1.f}};
            window root{"root"};
            window a{"a"};
            window b{"b"};
        };

        TEST_F(window_callbacks, the_tree_keeps_each_window_under_one_parent)
        {
            window other("other");
            window c("c");
            root.add_child(&c, 1);
            EXPECT_THAT(root.get_children(), ElementsAre(&a, &c, &b));
            EXPECT_EQ(c.get_full_name(), "root.c");

            handler_recorder recorder;
            other.add_child(&c);
            root.add_child(&c);
            other.remove_child(&c);
            EXPECT_THAT(recorder.assert_texts(), ElementsAre("child->_parent == nullptr", "!contains(_children, child)",
                                                             "iter != std::end(dst)", "child->_parent == this"));
            EXPECT_TRUE(other.get_children().empty());
            EXPECT_EQ(c.try_get_parent(), &root);
            root.remove_child(&c);
            EXPECT_EQ(c.try_get_parent(), nullptr);
        }

        TEST_F(window_callbacks, a_window_reflects_its_state_on_demand)
        {
            reflected_object object;
            a.reflect(object);
            std::vector<std::string> names;
            for (const auto& value : object.get_values())
            {
                names.push_back(value->get_name());
                if (value->get_name().starts_with("is_"))
                {
                    EXPECT_FALSE(value->is_changable()) << value->get_name();
                }
            }
            EXPECT_THAT(names, ElementsAre("id", "layout", "area", "is_focus_controller", "is_focused", "is_visible",
                                           "is_enabled"));
            EXPECT_EQ(get_texts(object)["id"], "a");

            std::map<std::string, std::string> texts = get_texts(object);
            EXPECT_EQ(texts["is_focus_controller"], "false");
            EXPECT_EQ(texts["is_focused"], "true");
            EXPECT_EQ(texts["is_visible"], "true");
            EXPECT_EQ(texts["is_enabled"], "true");

            // Computed at each asking: the focus moves on, the callbacks decide.
            root.get_focus_controller()->set_focused_index(1);
            a.set_visible(false);
            a.set_is_visible_callback([](bool stored_flag) { return !stored_flag; });
            a.set_is_enabled_callback([] { return false; });
            texts = get_texts(object);
            EXPECT_EQ(texts["is_focused"], "false");
            EXPECT_EQ(texts["is_visible"], "true");
            EXPECT_EQ(texts["is_enabled"], "false");

            reflected_object root_object;
            root.reflect(root_object);
            EXPECT_EQ(get_texts(root_object)["is_focus_controller"], "true");
            EXPECT_EQ(get_texts(root_object)["is_focused"], "false");
        }

        TEST_F(window_callbacks, a_window_without_a_controller_or_focus_is_not_focused)
        {
            window loose("loose");
            loose.set_focusable_ever(true);
            reflected_object object;
            loose.reflect(object);
            EXPECT_EQ(get_texts(object)["is_focused"], "false");

            root.get_focus_controller()->is_active = false;
            reflected_object a_object;
            a.reflect(a_object);
            EXPECT_EQ(get_texts(a_object)["is_focused"], "false");
            EXPECT_EQ(root.get_focused_window(), nullptr);

            handler_recorder recorder;
            EXPECT_EQ(loose.get_focused_window(), nullptr);
            EXPECT_THAT(recorder.assert_texts(), ElementsAre("is_focus_controller()"));
        }

        TEST_F(window_callbacks, an_edit_in_the_property_view_lays_the_window_out_again)
        {
            window child("child");
            a.add_child(&child);
            a.set_area(rect(10, 10, 110, 60));
            window_layout layout;
            layout.margins = {5, 5, 5, 5};
            child.set_layout(layout);

            auto object = std::make_shared<reflected_object>();
            a.reflect(*object);
            handler_recorder recorder(error_handler_result::skip, true);
            object->invalidate();
            EXPECT_THAT(recorder.log_texts(),
                        ElementsAre("Refreshing window areas (root.a) : reflected_object_invalidated"));
            EXPECT_EQ(child.get_area(), rect(15, 15, 105, 55));
            a.remove_child(&child);
        }

        TEST_F(window_callbacks, dpi_and_gui_resource_changes_refresh_the_root)
        {
            window_layout layout;
            layout.horizontal_alignment = horizontal_alignment::left;
            layout.width = 40;
            a.set_layout(layout);
            const auto on_dpi_changed = make_dpi_changed_refresh(root);
            const auto on_resource_changed = make_gui_resource_changed_refresh(root);

            handler_recorder recorder(error_handler_result::skip, true);
            dpi_manager::get().set_actual_dpi({144, 1.5f});
            on_dpi_changed({144, 1.5f});
            EXPECT_EQ(a.get_area(), rect(0, 0, 60, 100));
            on_resource_changed("hud_frame");
            EXPECT_THAT(recorder.log_texts(),
                        ElementsAre("Refreshing window areas (root) : dpi changed",
                                    "Refreshing window areas (root) : gui_resource changed : 'hud_frame'"));
            EXPECT_EQ(root.get_area(), rect(0, 0, 200, 100));
        }

        class tooltip_window final : public window
        {
          public:
            using window::window;

            void build_tooltip(tooltip_builder& builder, int2 cursor_position) override
            {
                calls.push_back({&builder, cursor_position});
            }

            struct call
            {
                const tooltip_builder* builder;
                int2 cursor_position;
            };
            std::vector<call> calls;
        };

        TEST(window_callbacks_tooltip, the_builder_asks_the_hovered_window_for_its_lines)
        {
            tooltip_window hovered("button");
            const auto build = make_tooltip_build_callback(hovered, {12, 34});
            // The builder is only passed through, never used here.
            alignas(std::max_align_t) unsigned char storage[64] = {};
            tooltip_builder& builder = *reinterpret_cast<tooltip_builder*>(storage);
            build(builder);
            build(builder);
            ASSERT_EQ(hovered.calls.size(), 2u);
            EXPECT_EQ(hovered.calls[1].builder, &builder);
            EXPECT_EQ(hovered.calls[1].cursor_position, (int2{12, 34}));
        }

        TEST_F(window_callbacks, the_focused_event_filter_skips_exactly_the_focused_window_and_its_controller)
        {
            const window_event_skip_filter skip = make_focused_event_skip_filter(&a, &root);
            EXPECT_TRUE(skip(a));
            EXPECT_TRUE(skip(root));
            EXPECT_FALSE(skip(b));
            const window_event_skip_filter without_focus = make_focused_event_skip_filter(nullptr, &root);
            EXPECT_TRUE(without_focus(root));
            EXPECT_FALSE(without_focus(a));
        }

        TEST_F(window_callbacks, a_split_container_is_visible_while_either_window_is)
        {
            window container("split_container");
            container.set_is_visible_callback(make_split_container_is_visible_callback(a, b));
            container.set_visible(false);
            EXPECT_TRUE(container.is_visible());
            a.set_visible(false);
            EXPECT_TRUE(container.is_visible());
            b.set_visible(false);
            EXPECT_FALSE(container.is_visible());
            // Each window's own callback decides for it.
            b.set_is_visible_callback([](bool stored_flag) { return !stored_flag; });
            EXPECT_TRUE(container.is_visible());
        }

        TEST_F(window_callbacks, a_tab_container_is_visible_while_it_has_an_active_tab)
        {
            window container("tab_container");
            const window* active_tab_child = nullptr;
            container.set_is_visible_callback(make_tab_container_is_visible_callback(active_tab_child));
            EXPECT_FALSE(container.is_visible());
            active_tab_child = &a;
            EXPECT_TRUE(container.is_visible());
            active_tab_child = nullptr;
            EXPECT_FALSE(container.is_visible());
        }

        TEST_F(window_callbacks, reflect_box_rows_nest_with_their_windows)
        {
            window view("reflect_box");
            auto nested = std::make_shared<reflected_object>();
            const std::shared_ptr<reflected_value> object_value =
                make_shared_reflected_object_value_with_flag("layout", nested, true);
            std::unique_ptr<reflect_box_row> top = make_reflect_box_row(view, object_value, nullptr);
            EXPECT_EQ(top->depth, 0u);
            EXPECT_EQ(top->parent, nullptr);
            EXPECT_TRUE(top->is_expanded);
            EXPECT_EQ(top->value, object_value);
            ASSERT_NE(top->row_window, nullptr);
            EXPECT_EQ(&top->row_window->get_row(), top.get());
            EXPECT_EQ(top->row_window->get_value(), object_value);

            reflected_object child_values;
            a.reflect(child_values);
            top->child_rows.push_back(make_reflect_box_row(view, child_values.get_values()[0], top.get()));
            const reflect_box_row& child = *top->child_rows[0];
            EXPECT_EQ(child.depth, 1u);
            EXPECT_EQ(child.parent, top.get());
            EXPECT_FALSE(child.is_expanded);
            EXPECT_EQ(view.get_children().size(), 2u);

            top.reset();
            EXPECT_TRUE(view.get_children().empty());
        }
    } // namespace
} // namespace velk
