#include "engine/reflection/reflected_bool_value.h"
#include "engine/reflection/reflected_color_value.h"
#include "engine/reflection/reflected_enum.h"
#include "engine/reflection/reflected_float_value.h"
#include "engine/reflection/reflected_function_value.h"
#include "engine/reflection/reflected_integer_value.h"
#include "engine/reflection/reflected_object.h"
#include "engine/reflection/reflected_path_value.h"
#include "engine/reflection/reflected_string_value.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        enum class test_fruit : u32
        {
            apple = 0,
            pear = 1,
            plum = 2,
            count = 3,
        };

        std::string_view to_string(test_fruit fruit)
        {
            switch (fruit)
            {
            case test_fruit::apple:
                return "apple";
            case test_fruit::pear:
                return "pear";
            case test_fruit::plum:
                return "plum";
            case test_fruit::count:
                break;
            }
            return "???";
        }

        // Counts the value-changed callbacks of a value.
        struct callback_counter
        {
            explicit callback_counter(reflected_value& value)
            {
                value.add_callback([this](reflected_value&) { ++count; });
            }
            int count = 0;
        };
    } // namespace

    TEST(reflected_value, bool_value_toggles_and_colours_by_state)
    {
        bool flag = false;
        reflected_bool_value value("flag", &flag);
        callback_counter counter(value);
        EXPECT_TRUE(value.is_changable());
        EXPECT_EQ(value.get_item_type(), reflected_value_item_type::toggle_button);
        EXPECT_EQ(value.to_string(), "false");
        EXPECT_EQ(value.get_text_color(), reflected_value_text_color::red);

        value.toggle();
        EXPECT_TRUE(flag);
        EXPECT_EQ(counter.count, 1);
        EXPECT_EQ(value.to_string(), "true");
        EXPECT_EQ(value.get_text_color(), reflected_value_text_color::green);

        value.set_is_dimmed_function([] { return true; });
        EXPECT_EQ(value.get_text_color(), reflected_value_text_color::dimmed_green);
        flag = false;
        EXPECT_EQ(value.get_text_color(), reflected_value_text_color::dimmed_red);
    }

    TEST(reflected_value, const_bound_bool_is_read_only_and_toggling_asserts)
    {
        const bool flag = true;
        reflected_bool_value value("flag", &flag);
        callback_counter counter(value);
        EXPECT_FALSE(value.is_changable());

        velk::testing::handler_recorder recorder;
        value.toggle();
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_non_const_data != nullptr"});
        EXPECT_EQ(counter.count, 0);
    }

    TEST(reflected_value, setter_is_called_in_place_of_the_variable)
    {
        const i32 shown = 4;
        std::vector<i32> written;
        reflected_int_value value("count", &shown, [&](const i32& v) { written.push_back(v); });
        callback_counter counter(value);
        EXPECT_TRUE(value.is_changable());
        value.set_from_string("9");
        EXPECT_EQ(written, std::vector<i32>{9});
        EXPECT_EQ(shown, 4);
        EXPECT_EQ(counter.count, 1);
    }

    TEST(reflected_value, integer_text_is_read_from_its_leading_digits)
    {
        struct parse_case
        {
            const char* text;
            std::optional<i64> expected; // none: nothing written
        };
        const parse_case signed_cases[] = {
            {"12a", 12},
            {"0", 0},
            {"-7 apples", -7},
            {"-2147483648", std::numeric_limits<i32>::min()},
            {"2147483647", std::numeric_limits<i32>::max()},
            {"2147483648", std::nullopt},
            {"-2147483649", std::nullopt},
            {"a12", std::nullopt},
            {"", std::nullopt},
            {"-", std::nullopt},
            {" 5", std::nullopt},
            {"+5", std::nullopt},
        };
        for (const parse_case& c : signed_cases)
        {
            i32 number = 55;
            reflected_int_value value("n", &number);
            callback_counter counter(value);
            value.set_from_string(c.text);
            EXPECT_EQ(number, c.expected.value_or(55)) << c.text;
            EXPECT_EQ(counter.count, c.expected.has_value() ? 1 : 0) << c.text;
        }

        u32 unsigned_number = 3;
        reflected_uint_value unsigned_value("u", &unsigned_number);
        unsigned_value.set_from_string("4294967295");
        EXPECT_EQ(unsigned_number, 4294967295u);
        unsigned_value.set_from_string("4294967296");
        unsigned_value.set_from_string("-1");
        EXPECT_EQ(unsigned_number, 4294967295u);
        EXPECT_EQ(unsigned_value.to_string(), "4294967295");

        u64 big = 0;
        reflected_u64_value big_value("b", &big);
        big_value.set_from_string("18446744073709551615");
        EXPECT_EQ(big, std::numeric_limits<u64>::max());
        big_value.set_from_string("18446744073709551616");
        big_value.set_from_string("99999999999999999999");
        EXPECT_EQ(big, std::numeric_limits<u64>::max());
        EXPECT_EQ(big_value.get_item_type(), reflected_value_item_type::text_entry_box);
    }

    TEST(reflected_value, float_text_is_read_from_its_leading_number)
    {
        f32 number = 2.5f;
        reflected_float_value value("f", &number);
        callback_counter counter(value);
        EXPECT_EQ(value.to_string(), "2.5");

        value.set_from_string("abc");
        value.set_from_string("");
        EXPECT_EQ(number, 2.5f);
        EXPECT_EQ(counter.count, 0);

        value.set_from_string("1.25e2 metres");
        EXPECT_EQ(number, 125.0f);
        value.set_from_string("-inf");
        EXPECT_EQ(number, -std::numeric_limits<f32>::infinity());
        value.set_from_string("nan");
        EXPECT_TRUE(std::isnan(number));
        EXPECT_EQ(counter.count, 3);

        number = 0.1f;
        reflected_float_value fixed("f", &number, nullptr, false, {2, true});
        EXPECT_EQ(fixed.to_string(), "+0.10");
    }

    TEST(reflected_value, string_and_path_values_keep_the_text)
    {
        std::string text = "old";
        reflected_string_value string_value("s", &text);
        string_value.set_from_string("new \xc3\xa9");
        EXPECT_EQ(text, "new \xc3\xa9");
        EXPECT_EQ(string_value.to_string(), "new \xc3\xa9");

        std::filesystem::path path;
        reflected_path_value path_value("p", &path);
        path_value.set_from_string("folder/fil\xc3\xa9.txt");
        EXPECT_EQ(path.filename().string(), "fil\xc3\xa9.txt");
        EXPECT_EQ(path_value.to_string(), "folder/fil\xc3\xa9.txt");
    }

    TEST(reflected_value, enum_value_is_a_drop_box_of_names)
    {
        test_fruit fruit = test_fruit::pear;
        reflected_enum_value<test_fruit> value("fruit", &fruit);
        callback_counter counter(value);
        EXPECT_EQ(value.get_item_type(), reflected_value_item_type::drop_box);
        EXPECT_EQ(value.to_string(), "pear");
        EXPECT_EQ(value.get_drop_box_item_count(), 3u);
        EXPECT_EQ(value.get_drop_box_selected_item_index(), std::optional<u64>(1));
        EXPECT_EQ(value.get_drop_box_item_text(2), "plum");

        value.set_drop_box_selected_item_index(2);
        EXPECT_EQ(fruit, test_fruit::plum);
        EXPECT_EQ(counter.count, 1);

        velk::testing::handler_recorder recorder;
        value.set_from_string("apple");
        value.set_drop_box_selected_item_index(3);
        EXPECT_EQ(fruit, test_fruit::plum);
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"false", "index < get_enum_size<E>()"}));
    }

    TEST(reflected_value, bool_function_value_toggles_through_its_setter_only)
    {
        bool state = true;
        std::vector<bool> set_calls;
        auto value = make_shared_reflected_bool_value_with_setter(
            "on", [&](bool v) { set_calls.push_back(v); }, [&] { return state; });
        callback_counter counter(*value);
        EXPECT_TRUE(value->is_polled());
        EXPECT_TRUE(value->is_changable());
        EXPECT_EQ(value->get_text_color(), reflected_value_text_color::green);
        value->toggle();
        EXPECT_EQ(set_calls, std::vector<bool>{false});
        EXPECT_EQ(counter.count, 0);

        auto read_only = make_shared_reflected_bool_value("on", [&] { return state; });
        EXPECT_FALSE(read_only->is_changable());
        EXPECT_EQ(read_only->to_string(), "true");
    }

    TEST(reflected_value, function_values_are_polled_and_read_only)
    {
        const std::shared_ptr<reflected_value> values[] = {
            make_shared_reflected_number_value("d", [] { return 0.5; }),
            make_shared_reflected_float_value("f", [] { return 1e-5f; }),
            make_shared_reflected_function_value("t", [] { return std::string("hello"); }),
        };
        const char* const texts[] = {"0.5", "1e-05", "hello"};
        for (u64 i = 0; i < std::size(values); ++i)
        {
            EXPECT_TRUE(values[i]->is_polled());
            EXPECT_FALSE(values[i]->is_changable());
            EXPECT_EQ(values[i]->get_item_type(), reflected_value_item_type::text_entry_box);
            EXPECT_EQ(values[i]->to_string(), texts[i]);
        }
        velk::testing::handler_recorder recorder;
        values[0]->set_from_string("1");
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
    }

    TEST(reflected_value, null_callback_is_refused)
    {
        bool flag = false;
        reflected_bool_value value("flag", &flag);
        velk::testing::handler_recorder recorder;
        value.add_callback(nullptr);
        value.toggle();
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"callback != nullptr"});
    }
} // namespace velk

namespace velk
{
    TEST(reflected_value, color_value_parses_hex_and_expands_into_channels)
    {
        color swatch{1.0f, 0.5f, 0.0f, 1.0f};
        reflected_color_value value("tint", &swatch);
        int callbacks = 0;
        value.add_callback([&](reflected_value&) { ++callbacks; });
        EXPECT_TRUE(value.is_changable());
        EXPECT_EQ(value.to_string(), "ffff8000");
        EXPECT_EQ(value.get_color(), std::optional<color>(swatch));

        value.set_from_string("not a colour");
        EXPECT_EQ(value.to_string(), "ffff8000");
        value.set_from_string("#0000ff");
        EXPECT_EQ(swatch, (color{0.0f, 0.0f, 1.0f, 1.0f}));
        EXPECT_EQ(callbacks, 0);

        const std::shared_ptr<reflected_object> channels = value.get_reflected_object();
        ASSERT_EQ(channels->get_values().size(), 4u);
        EXPECT_EQ(channels->get_values()[3]->get_name(), "a");
        channels->get_values()[0]->set_from_string("0.25");
        EXPECT_EQ(swatch.r, 0.25f);

        const color fixed{};
        reflected_color_value read_only("fixed", &fixed, true);
        EXPECT_FALSE(read_only.is_changable());
        EXPECT_TRUE(read_only.is_polled());
        EXPECT_FALSE(read_only.get_reflected_object()->get_values()[0]->is_changable());
    }
} // namespace velk
