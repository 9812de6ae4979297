#include "engine/reflection/reflected_object.h"
#include "engine/reflection/reflected_value.h"
#include "engine/settings/bool_setting.h"
#include "engine/settings/color_setting.h"
#include "engine/settings/enum_setting.h"
#include "engine/settings/float_setting.h"
#include "engine/settings/int2_setting.h"
#include "engine/settings/int_setting.h"
#include "engine/settings/string_setting.h"
#include "engine/settings/u64_setting.h"
#include "engine/settings/uint_setting.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        enum class test_quality : u32
        {
            low = 0,
            medium = 1,
            high = 2,
            count = 3,
        };

        std::string_view to_string(test_quality quality)
        {
            switch (quality)
            {
            case test_quality::low:
                return "low";
            case test_quality::medium:
                return "medium";
            case test_quality::high:
                return "high";
            case test_quality::count:
                break;
            }
            return "???";
        }

        // Counts the value-changed callbacks of a setting while alive.
        class setting_callback_counter
        {
          public:
            explicit setting_callback_counter(setting& s) : _setting(s)
            {
                _setting.add_current_value_changed_callback(reinterpret_cast<u64>(this), [this](setting* changed) {
                    EXPECT_EQ(changed, &_setting);
                    ++count;
                });
            }
            ~setting_callback_counter() { _setting.remove_current_value_changed_callback(reinterpret_cast<u64>(this)); }

            int count = 0;

          private:
            setting& _setting;
        };
    } // namespace

    TEST(setting, version_hash_is_fnv1a_of_the_default_value)
    {
        // Worked out from the 64-bit FNV-1a definition over little-endian bytes.
        EXPECT_EQ(bool_setting("b", true).get_version_hash(), 0xaf63bc4c8601b62cull);
        EXPECT_EQ(bool_setting("b", false).get_version_hash(), 0xaf63bd4c8601b7dfull);
        EXPECT_EQ(int_setting("i", -1).get_version_hash(), 0x994f76653e2a3951ull);
        EXPECT_EQ(int_setting("i", 20).get_version_hash(), 0xcce586e3a852eac1ull);
        EXPECT_EQ(u64_setting("u", 7).get_version_hash(), 0x4bd7a317074c5b62ull);
        EXPECT_EQ(float_setting("f", 0.75f).get_version_hash(), 0x4c4bc77f9d14f9d8ull);
        EXPECT_EQ(string_setting("s", "abc").get_version_hash(), 0xe71fa2190541574bull);
        EXPECT_EQ(string_setting("s", "").get_version_hash(), 0xcbf29ce484222325ull);
        // An enumeration hashes as its 32-bit value.
        EXPECT_EQ(enum_setting<test_quality>("q", test_quality::medium).get_version_hash(),
                  uint_setting("u", 1).get_version_hash());

        // +0, -0 and NaN all hash as +0; only the default counts.
        const u64 zero = 0x4d25767f9dce13f5ull;
        EXPECT_EQ(float_setting("f", 0.0f).get_version_hash(), zero);
        EXPECT_EQ(float_setting("f", -0.0f).get_version_hash(), zero);
        EXPECT_EQ(float_setting("f", std::numeric_limits<f32>::quiet_NaN()).get_version_hash(), zero);
        float_setting changed("f", 0.0f);
        changed.current_value = 3.0f;
        EXPECT_EQ(changed.get_version_hash(), zero);
    }

    TEST(setting, text_forms_and_their_fallbacks)
    {
        struct text_case
        {
            std::shared_ptr<setting> target;
            const char* text;
            const char* expected;
        };
        const text_case cases[] = {
            {std::make_shared<bool_setting>("b", false), "TRUE", "true"},
            {std::make_shared<bool_setting>("b", false), "1", "true"},
            {std::make_shared<bool_setting>("b", true), "False", "false"},
            {std::make_shared<bool_setting>("b", true), "yes", "false"},
            {std::make_shared<int_setting>("i", 5), "  -42abc", "-42"},
            {std::make_shared<int_setting>("i", 5), "+7", "7"},
            {std::make_shared<int_setting>("i", 5), "x1", "0"},
            {std::make_shared<int_setting>("i", 5), "99999999999", "2147483647"},
            {std::make_shared<int_setting>("i", 5), "-99999999999999999999999", "-2147483648"},
            {std::make_shared<uint_setting>("u", 5), "-3", "0"},
            {std::make_shared<uint_setting>("u", 5), " 4294967295", "4294967295"},
            {std::make_shared<float_setting>("f", 1.0f), " 2.5e1x", "25.000000"},
            {std::make_shared<float_setting>("f", 1.0f), "-.5", "-0.500000"},
            {std::make_shared<float_setting>("f", 1.0f), "+0.125", "0.125000"},
            {std::make_shared<float_setting>("f", 1.0f), "abc", "0.000000"},
            {std::make_shared<float_setting>("f", 1.0f), "inf", "0.000000"},
            {std::make_shared<float_setting>("f", 1.0f), "1e99", "inf"},
            {std::make_shared<u64_setting>("u", 5), "18446744073709551615", "18446744073709551615"},
            {std::make_shared<u64_setting>("u", 5), "12ab", "12"},
            {std::make_shared<string_setting>("s", "x"), "C:\\games\\ \"quoted\"", "C:\\games\\ \"quoted\""},
            {std::make_shared<enum_setting<test_quality>>("q", test_quality::low), "high", "high"},
        };
        for (const text_case& c : cases)
        {
            setting_callback_counter counter(*c.target);
            c.target->set_from_string(c.text);
            EXPECT_EQ(c.target->to_string(), c.expected) << c.text;
            EXPECT_EQ(counter.count, 1) << c.text;
        }
    }

    TEST(setting, unparsable_u64_and_enum_texts_alert_and_give_zero)
    {
        u64_setting number("n", 5);
        enum_setting<test_quality> quality("q", test_quality::high);
        setting_callback_counter number_counter(number);
        setting_callback_counter quality_counter(quality);
        velk::testing::handler_recorder recorder;
        number.set_from_string("-1");
        quality.set_from_string("ultra");
        EXPECT_EQ(number.current_value, 0u);
        EXPECT_EQ(quality.current_value, test_quality::low);
        EXPECT_EQ(recorder.alert_texts(),
                  (std::vector<std::string>{"parse_uint64_t failed : '-1'", "parse_enum failed. string=ultra"}));
        EXPECT_EQ(number_counter.count, 1);
        EXPECT_EQ(quality_counter.count, 1);
    }

    TEST(setting, is_modified_and_reset)
    {
        float_setting volume("v", 0.5f);
        setting_callback_counter counter(volume);
        EXPECT_FALSE(volume.is_modified());
        volume.current_value = std::numeric_limits<f32>::quiet_NaN();
        EXPECT_FALSE(volume.is_modified());
        volume.current_value = 0.25f;
        EXPECT_TRUE(volume.is_modified());
        volume.reset_to_default();
        EXPECT_EQ(volume.current_value, 0.5f);
        EXPECT_FALSE(volume.is_modified());
        EXPECT_EQ(counter.count, 1);

        string_setting text("t", "a");
        text.current_value = "b";
        EXPECT_TRUE(text.is_modified());
    }

    TEST(setting, callbacks_are_keyed_by_observer)
    {
        int_setting count("c", 1);
        int first = 0;
        int second = 0;
        count.add_current_value_changed_callback(1, [&](setting*) { ++first; });
        count.add_current_value_changed_callback(2, [&](setting*) { ++second; });
        count.call_value_changed_callbacks();
        count.remove_current_value_changed_callback(1);
        count.call_value_changed_callbacks();
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 2);

        velk::testing::handler_recorder recorder;
        count.add_current_value_changed_callback(2, [&](setting*) { first += 100; });
        count.remove_current_value_changed_callback(1);
        count.call_value_changed_callbacks();
        EXPECT_EQ(recorder.assert_texts(),
                  (std::vector<std::string>{
                      "_current_value_changed_callbacks.find(key) == _current_value_changed_callbacks.end()",
                      "_current_value_changed_callbacks.find(key) != _current_value_changed_callbacks.end()"}));
        // The first callback under a key stays.
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 3);
    }

    TEST(setting, reflected_values_edit_the_current_value_in_place)
    {
        float_setting volume("sounds.volume", 0.5f);
        setting_callback_counter counter(volume);
        const std::shared_ptr<reflected_value> value = volume.create_reflected_value();
        EXPECT_EQ(value->get_name(), "sounds.volume");
        EXPECT_TRUE(value->is_changable());

        // Without a callback on the reflected value the setting hears nothing.
        value->set_from_string("0.25");
        EXPECT_EQ(volume.current_value, 0.25f);
        EXPECT_EQ(counter.count, 0);

        value->add_callback([&](reflected_value&) { volume.call_value_changed_callbacks(); });
        value->set_from_string("0.75");
        EXPECT_EQ(counter.count, 1);
        value->set_from_string("loud");
        EXPECT_EQ(volume.current_value, 0.75f);
        EXPECT_EQ(counter.count, 1);

        enum_setting<test_quality> quality("q", test_quality::low);
        const std::shared_ptr<reflected_value> choice = quality.create_reflected_value();
        choice->set_drop_box_selected_item_index(2);
        EXPECT_EQ(quality.current_value, test_quality::high);

        bool_setting flag("b", false);
        flag.create_reflected_value()->toggle();
        EXPECT_TRUE(flag.current_value);

        string_setting text("s", "a");
        text.create_reflected_value()->set_from_string("b");
        EXPECT_EQ(text.current_value, "b");

        for (const std::shared_ptr<setting>& number : {std::shared_ptr<setting>(std::make_shared<int_setting>("i", 1)),
                                                       std::shared_ptr<setting>(std::make_shared<uint_setting>("u", 1)),
                                                       std::shared_ptr<setting>(std::make_shared<u64_setting>("w", 1))})
        {
            number->create_reflected_value()->set_from_string("42");
            EXPECT_EQ(number->to_string(), "42");
        }
    }
} // namespace velk

namespace velk
{
    TEST(setting, int2_and_color_kinds)
    {
        int2_size_setting size("window.size", {1280, 720});
        int2_position_setting position("window.position", {1280, 720});
        color_setting tint("tint", {1.0f, 0.5f, 0.0f, 1.0f});
        // Worked out from the hash combination over the components' FNV-1a hashes.
        EXPECT_EQ(size.get_version_hash(), 0xc916f8b780ab0c43ull);
        EXPECT_EQ(position.get_version_hash(), 0xc916f8b780ab0c43ull);
        EXPECT_EQ(tint.get_version_hash(), 0x2e77abeb9397fd4bull);

        EXPECT_EQ(size.to_string(), "1280, 720");
        size.set_from_string("[800, -600]");
        EXPECT_EQ(size.current_value, (int2{800, -600}));
        size.set_from_string("800 x 600");
        EXPECT_EQ(size.current_value, (int2{0, 0}));

        EXPECT_EQ(tint.to_string(), "ffff8000");
        EXPECT_FALSE(tint.is_modified());
        // Less than one 8-bit step away is the same colour.
        tint.current_value.g = 0.5015f;
        EXPECT_FALSE(tint.is_modified());
        tint.current_value.g = 0.51f;
        EXPECT_TRUE(tint.is_modified());
        tint.set_from_string("#102030");
        EXPECT_EQ(tint.to_string(), "ff102030");
        tint.set_from_string("red");
        EXPECT_EQ(tint.current_value, (color{0.0f, 0.0f, 0.0f, 0.0f}));

        const std::shared_ptr<reflected_value> size_value = size.create_reflected_value();
        EXPECT_EQ(size_value->get_reflected_object()->get_values()[1]->get_name(), "height");
        size_value->set_from_string("3, 4");
        EXPECT_EQ(size.current_value, (int2{3, 4}));
        EXPECT_EQ(position.create_reflected_value()->get_reflected_object()->get_values()[1]->get_name(), "y");
        EXPECT_EQ(tint.create_reflected_value()->get_color(), std::optional<color>(tint.current_value));
    }
} // namespace velk
