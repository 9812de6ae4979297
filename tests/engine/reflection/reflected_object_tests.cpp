#include "engine/reflection/reflected_bool_value.h"
#include "engine/reflection/reflected_int2_value.h"
#include "engine/reflection/reflected_object.h"
#include "engine/reflection/reflected_object_value.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

namespace velk
{
    TEST(reflected_object, keeps_values_in_order_and_refuses_a_second_parent)
    {
        bool a = false;
        bool b = true;
        auto first = std::make_shared<reflected_bool_value>("a", &a);
        auto second = std::make_shared<reflected_bool_value>("b", &b);
        auto object = std::make_shared<reflected_object>();
        object->add_value(first);
        object->add_value(second);
        ASSERT_EQ(object->get_values().size(), 2u);
        EXPECT_EQ(object->get_values()[0]->get_name(), "a");
        EXPECT_EQ(first->get_parent_object(), object.get());

        auto other = std::make_shared<reflected_object>();
        velk::testing::handler_recorder recorder;
        other->add_value(first);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_parent_object == nullptr"});
        EXPECT_TRUE(other->get_values().empty());
        EXPECT_EQ(first->get_parent_object(), object.get());

        // A value that outlives its object forgets it.
        object.reset();
        EXPECT_EQ(first->get_parent_object(), nullptr);
    }

    TEST(reflected_object, object_value_text_parser_and_flags)
    {
        auto nested = std::make_shared<reflected_object>();
        auto plain = make_shared_reflected_object_value("plain", nested);
        EXPECT_FALSE(plain->is_changable());
        EXPECT_EQ(plain->to_string(), "");
        EXPECT_EQ(plain->get_reflected_object(), nested);
        EXPECT_FALSE(plain->is_initially_expanded());
        EXPECT_FALSE(plain->is_polled());

        auto expanded = make_shared_reflected_object_value_with_flag("e", std::make_shared<reflected_object>(), true);
        EXPECT_TRUE(expanded->is_initially_expanded());
        auto with_text = make_shared_reflected_object_value_with_text("t", std::make_shared<reflected_object>(),
                                                                      [] { return std::string("3 items"); });
        EXPECT_FALSE(with_text->is_changable());
        EXPECT_EQ(with_text->to_string(), "3 items");
        auto polled = make_shared_reflected_object_value_with_text_and_flag(
            "p", std::make_shared<reflected_object>(), [] { return std::string(); }, true);
        EXPECT_TRUE(polled->is_polled());
        EXPECT_FALSE(polled->is_initially_expanded());

        std::string stored;
        auto parsed = make_shared_reflected_object_value_with_text_and_parser(
            "parsed", std::make_shared<reflected_object>(), [&] { return stored; },
            [&](std::string_view text) {
                if (text.empty())
                {
                    return false;
                }
                stored = std::string(text);
                return true;
            });
        int callbacks = 0;
        parsed->add_callback([&](reflected_value&) { ++callbacks; });
        EXPECT_TRUE(parsed->is_changable());
        parsed->set_from_string("");
        EXPECT_EQ(callbacks, 0);
        parsed->set_from_string("x");
        EXPECT_EQ(parsed->to_string(), "x");
        EXPECT_EQ(callbacks, 1);
    }

    TEST(reflected_object, invalidation_climbs_to_the_top_level_object)
    {
        auto top = std::make_shared<reflected_object>();
        auto middle = std::make_shared<reflected_object>();
        auto bottom = std::make_shared<reflected_object>();
        middle->add_value(make_shared_reflected_object_value("bottom", bottom));
        top->add_value(make_shared_reflected_object_value("middle", middle));
        int invalidations = 0;
        top->set_invalidated_callback([&] { ++invalidations; });

        bottom->invalidate();
        EXPECT_EQ(invalidations, 1);

        // An object value without a parent passes nothing on.
        auto loose = std::make_shared<reflected_object>();
        auto loose_value = make_shared_reflected_object_value("loose", loose);
        loose->invalidate();

        // Once the value is gone its nested object no longer reaches it.
        loose_value.reset();
        loose->invalidate();

        velk::testing::handler_recorder recorder;
        middle->set_invalidated_callback([] {});
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_invalidated_callback == nullptr"});
    }

    TEST(reflected_object, invalidation_needs_a_callback_at_the_top)
    {
        auto top = std::make_shared<reflected_object>();
        auto nested = std::make_shared<reflected_object>();
        top->add_value(make_shared_reflected_object_value("nested", nested));
        velk::testing::handler_recorder recorder;
        nested->invalidate();
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_invalidated_callback != nullptr"});
    }
} // namespace velk

namespace velk
{
    TEST(reflected_object, pairs_and_rects_expand_into_their_parts)
    {
        int2 size{640, 480};
        const std::shared_ptr<reflected_value> size_value = make_shared_reflected_size_value("size", &size);
        int callbacks = 0;
        size_value->add_callback([&](reflected_value&) { ++callbacks; });
        EXPECT_EQ(size_value->to_string(), "640, 480");
        EXPECT_TRUE(size_value->is_changable());
        size_value->set_from_string("[800, 600]");
        EXPECT_EQ(size, (int2{800, 600}));
        size_value->set_from_string("800, 600, 1");
        EXPECT_EQ(size, (int2{800, 600}));
        EXPECT_EQ(callbacks, 1);
        const std::shared_ptr<reflected_object> parts = size_value->get_reflected_object();
        ASSERT_EQ(parts->get_values().size(), 2u);
        EXPECT_EQ(parts->get_values()[0]->get_name(), "width");
        parts->get_values()[1]->set_from_string("-5");
        EXPECT_EQ(size.y, -5);

        int2 position{1, 2};
        const std::shared_ptr<reflected_value> position_value = make_shared_reflected_int2_value("at", &position);
        EXPECT_EQ(position_value->get_reflected_object()->get_values()[0]->get_name(), "x");

        rect area(1, 2, 30, 40);
        const std::shared_ptr<reflected_value> area_value = make_shared_reflected_rect_value("area", &area);
        EXPECT_EQ(area_value->to_string(), "1, 2, 30, 40");
        EXPECT_FALSE(area_value->is_changable());
        const std::shared_ptr<reflected_object> edges = area_value->get_reflected_object();
        ASSERT_EQ(edges->get_values().size(), 4u);
        edges->get_values()[3]->set_from_string("50");
        EXPECT_EQ(area.bottom, 50);
        EXPECT_EQ(area_value->to_string(), "1, 2, 30, 50");
    }
} // namespace velk
