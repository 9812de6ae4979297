#include "engine/input/win32_keyboard_device.h"
#include "sdk/win32/virtual_keys.h"
#include "support/handler_recorder.h"
#include "tests/engine/input/input_event_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using ::testing::IsEmpty;
        using velk::testing::handler_recorder;
        using velk::testing::input_event_recorder;
        namespace wm = sdk::window_messages;

        class win32_keyboard_device_test : public ::testing::Test
        {
          protected:
            win32_keyboard_device_test() { device.add_event_handler(&handler); }
            ~win32_keyboard_device_test() override { device.remove_event_handler(&handler); }

            std::vector<std::string> events;
            input_event_recorder handler{events};
            win32_keyboard_device device;
        };
    } // namespace

    TEST(win32_keyboard_device, maps_the_virtual_keys_of_its_table)
    {
        struct case_row
        {
            u32 virtual_key;
            std::optional<keyboard_key> key;
        };
        const case_row cases[] = {
            {0x08, keyboard_key::backspace},
            {0x09, keyboard_key::tab},
            {0x0D, keyboard_key::enter},
            {0x10, keyboard_key::shift},
            {0x11, keyboard_key::ctrl},
            {0x12, std::nullopt},
            {0x13, keyboard_key::pause},
            {0x14, keyboard_key::caps_lock},
            {0x1B, keyboard_key::escape},
            {0x20, keyboard_key::space},
            {0x21, keyboard_key::page_up},
            {0x22, keyboard_key::page_down},
            {0x23, keyboard_key::end},
            {0x24, keyboard_key::home},
            {0x25, keyboard_key::left},
            {0x26, keyboard_key::up},
            {0x27, keyboard_key::right},
            {0x28, keyboard_key::down},
            {0x2C, keyboard_key::print_screen},
            {0x2D, keyboard_key::insert},
            {0x2E, keyboard_key::del},
            {0x2F, keyboard_key::help},
            {0x30, keyboard_key::n0},
            {0x39, keyboard_key::n9},
            {0x3A, std::nullopt},
            {0x40, std::nullopt},
            {0x41, keyboard_key::a},
            {0x5A, keyboard_key::z},
            {0x5B, std::nullopt},
            {0x60, std::nullopt},
            {0x6F, std::nullopt},
            {0x70, keyboard_key::f1},
            {0x7B, keyboard_key::f12},
            {0x7C, std::nullopt},
            {0x91, keyboard_key::scroll_lock},
            {0xBA, keyboard_key::semi_colon},
            {0xBB, keyboard_key::plus},
            {0xBC, keyboard_key::comma},
            {0xBD, keyboard_key::minus},
            {0xBE, keyboard_key::period},
            {0xBF, keyboard_key::forward_slash},
            {0xC0, keyboard_key::tilde},
            {0xDB, keyboard_key::open_bracket},
            {0xDC, keyboard_key::back_slash},
            {0xDD, keyboard_key::close_bracket},
            {0xDE, keyboard_key::quote},
            {0xFF, std::nullopt},
            {0x141, std::nullopt},
        };
        for (const case_row& row : cases)
        {
            EXPECT_EQ(win32_keyboard_device::to_keyboard_key(row.virtual_key), row.key) << row.virtual_key;
        }
    }

    TEST(win32_keyboard_device, every_key_but_alt_has_exactly_one_virtual_key)
    {
        std::map<keyboard_key, u32> virtual_key_counts;
        for (u32 virtual_key = 0; virtual_key < 0x100; ++virtual_key)
        {
            if (const std::optional<keyboard_key> key = win32_keyboard_device::to_keyboard_key(virtual_key))
            {
                ++virtual_key_counts[*key];
            }
        }
        for (u32 i = 0; i < static_cast<u32>(keyboard_key::count); ++i)
        {
            const auto key = static_cast<keyboard_key>(i);
            EXPECT_EQ(virtual_key_counts[key], key == keyboard_key::alt ? 0u : 1u) << keyboard_key_to_string(key);
        }
    }

    TEST_F(win32_keyboard_device_test, key_messages_reach_the_handlers_with_the_low_bits_of_the_repeat_count)
    {
        // Repeat count 0x11 in the low word, a scan code above it: the handlers see 1.
        const sdk::message_lparam lparam = 0x001E0011;
        EXPECT_TRUE(device.handle_message(wm::key_down, sdk::virtual_keys::letter_a, lparam));
        EXPECT_TRUE(device.handle_message(wm::system_key_down, sdk::virtual_keys::f1 + 3, 0x0003));
        EXPECT_TRUE(device.handle_message(wm::key_up, sdk::virtual_keys::letter_a, 0));
        EXPECT_TRUE(device.handle_message(wm::system_key_up, sdk::virtual_keys::f1 + 3, 0));
        EXPECT_THAT(events, ElementsAre("key_down a 1", "key_down f4 3", "key_up a", "key_up f4"));
    }

    TEST_F(win32_keyboard_device_test, unmapped_keys_and_control_characters_are_taken_but_dropped)
    {
        EXPECT_TRUE(device.handle_message(wm::key_down, sdk::virtual_keys::alt, 1));
        EXPECT_TRUE(device.handle_message(wm::system_key_up, sdk::virtual_keys::numpad_0, 1));
        // Enter and Backspace give key-downs, and their characters are dropped.
        EXPECT_TRUE(device.handle_message(wm::key_down, sdk::virtual_keys::enter, 1));
        EXPECT_TRUE(device.handle_message(wm::character, u'\r', 1));
        EXPECT_TRUE(device.handle_message(wm::key_down, sdk::virtual_keys::backspace, 1));
        EXPECT_TRUE(device.handle_message(wm::character, 0x08, 1));
        EXPECT_TRUE(device.handle_message(wm::character, 0x1F, 1));
        EXPECT_THAT(events, ElementsAre("key_down enter 1", "key_down backspace 1"));
    }

    TEST_F(win32_keyboard_device_test, characters_from_space_up_reach_the_handlers)
    {
        EXPECT_TRUE(device.handle_message(wm::character, u' ', 0x0001));
        EXPECT_TRUE(device.handle_message(wm::system_character, u'x', 0x0012));
        EXPECT_TRUE(device.handle_message(wm::character, 0xD83D, 1)); // half of a surrogate pair, passed on as it is
        EXPECT_THAT(events, ElementsAre("char 0x20 1", "char 0x78 2", "char 0xd83d 1"));
    }

    TEST_F(win32_keyboard_device_test, other_messages_are_not_taken)
    {
        EXPECT_FALSE(device.handle_message(wm::mouse_move, 0, 0));
        EXPECT_FALSE(device.handle_message(wm::left_button_down, sdk::virtual_keys::letter_a, 0));
        EXPECT_FALSE(device.handle_message(0x0103, sdk::virtual_keys::letter_a, 0)); // a dead character
        EXPECT_THAT(events, IsEmpty());
    }

    TEST_F(win32_keyboard_device_test, handlers_are_called_in_registration_order)
    {
        std::vector<std::string>& shared = events;
        input_event_recorder second(shared, "second ");
        device.add_event_handler(&second);
        device.handle_message(wm::key_down, sdk::virtual_keys::escape, 1);
        device.remove_event_handler(&second);
        device.handle_message(wm::key_up, sdk::virtual_keys::escape, 1);
        EXPECT_THAT(events, ElementsAre("key_down escape 1", "second key_down escape 1", "key_up escape"));
    }

    TEST(win32_keyboard_device, handler_list_misuse_is_reported)
    {
        handler_recorder recorder;
        std::vector<std::string> events;
        input_event_recorder handler(events);
        {
            win32_keyboard_device device;
            device.add_event_handler(&handler);
            device.add_event_handler(&handler);
            EXPECT_THAT(device.get_event_handlers(), ElementsAre(&handler));
            input_event_recorder stranger(events);
            device.remove_event_handler(&stranger);
        } // destroyed with a handler still registered
        EXPECT_THAT(recorder.assert_texts(),
                    ElementsAre("std::find(std::begin(dst), std::end(dst), value) == std::end(dst)",
                                "iter != std::end(dst)", "_event_handlers.empty()"));
    }
} // namespace velk
