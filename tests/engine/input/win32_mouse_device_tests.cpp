#include "engine/input/win32_mouse_device.h"
#include "sdk/win32/mouse_tracking.h"
#include "sdk/win32/raw_input.h"
#include "sdk/win32/system_metrics.h"
#include "support/handler_recorder.h"
#include "tests/engine/input/input_event_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using ::testing::IsEmpty;
        using velk::testing::handler_recorder;
        using velk::testing::input_event_recorder;
        namespace wm = sdk::window_messages;

        sdk::message_lparam pack(i32 low, i32 high)
        {
            return static_cast<sdk::message_lparam>(
                sdk::make_message_param(static_cast<u16>(low), static_cast<u16>(high)));
        }

        sdk::message_lparam post_mouse_report(u16 flags, i32 x, i32 y)
        {
            sdk::raw_input_report report;
            report.type = sdk::raw_input_type::mouse;
            report.mouse = {flags, x, y};
            return sdk::post_raw_input(report);
        }

        class win32_mouse_device_test : public ::testing::Test
        {
          protected:
            win32_mouse_device_test()
            {
                // The tracking stand-in remembers requests per window, so every test has a window of its own.
                static std::uintptr_t next_window = 1000;
                window = static_cast<sdk::window_handle>(++next_window);
                device.set_window(window);
                device.add_event_handler(&handler);
                sdk::set_screen_sizes(1920, 1080, 3840, 2160);
            }
            ~win32_mouse_device_test() override
            {
                device.remove_event_handler(&handler);
                sdk::set_screen_sizes(1920, 1080, 1920, 1080);
            }

            bool send(sdk::message_id message, sdk::message_wparam wparam = 0, sdk::message_lparam lparam = 0)
            {
                return device.handle_message(window, message, wparam, lparam);
            }

            sdk::window_handle window = sdk::window_handle::none;
            std::vector<std::string> events;
            input_event_recorder handler{events};
            win32_mouse_device device;
        };
    } // namespace

    TEST_F(win32_mouse_device_test, buttons_go_down_and_up_and_ask_for_the_leave_message)
    {
        EXPECT_EQ(sdk::get_tracked_mouse_events(window), 0u);
        EXPECT_TRUE(send(wm::left_button_down));
        EXPECT_EQ(sdk::get_tracked_mouse_events(window), sdk::track_mouse_leave);
        EXPECT_TRUE(send(wm::right_button_down));
        EXPECT_TRUE(send(wm::middle_button_down));
        EXPECT_TRUE(send(wm::middle_button_up));
        EXPECT_TRUE(send(wm::left_button_up));
        EXPECT_TRUE(send(wm::right_button_up));
        EXPECT_THAT(events, ElementsAre("button_down left", "button_down right", "button_down middle",
                                        "button_up middle", "button_up left", "button_up right"));
    }

    TEST_F(win32_mouse_device_test, a_button_up_without_its_down_in_the_window_gives_nothing)
    {
        EXPECT_TRUE(send(wm::left_button_up));
        EXPECT_TRUE(send(wm::x_button_up, sdk::make_message_param(0, sdk::x_button_1)));
        EXPECT_TRUE(send(wm::left_button_down));
        EXPECT_TRUE(send(wm::left_button_up));
        EXPECT_TRUE(send(wm::left_button_up)); // already up
        EXPECT_THAT(events, ElementsAre("button_down left", "button_up left"));
    }

    TEST_F(win32_mouse_device_test, leaving_the_window_releases_every_pressed_button_once_in_value_order)
    {
        send(wm::x_button_down, sdk::make_message_param(0, sdk::x_button_2));
        send(wm::right_button_down);
        send(wm::left_button_down);
        EXPECT_TRUE(send(wm::mouse_leave));
        // Released outside the window: the ups that follow find nothing pressed.
        send(wm::left_button_up);
        send(wm::right_button_up);
        EXPECT_TRUE(send(wm::mouse_leave));
        EXPECT_THAT(events, ElementsAre("button_down extra_1", "button_down right", "button_down left",
                                        "button_up left", "button_up right", "button_up extra_1"));
    }

    TEST_F(win32_mouse_device_test, extra_buttons_come_from_the_high_word)
    {
        send(wm::x_button_down, sdk::make_message_param(0x0020, sdk::x_button_1));
        send(wm::x_button_up, sdk::make_message_param(0x0020, sdk::x_button_1));
        send(wm::x_button_down, sdk::make_message_param(0, sdk::x_button_2));
        send(wm::x_button_up, sdk::make_message_param(0, sdk::x_button_2));
        EXPECT_THAT(events, ElementsAre("button_down extra_0", "button_up extra_0", "button_down extra_1",
                                        "button_up extra_1"));

        handler_recorder recorder;
        events.clear();
        EXPECT_TRUE(send(wm::x_button_down, sdk::make_message_param(0, 3)));
        EXPECT_THAT(recorder.assert_texts(), ElementsAre("GET_XBUTTON_WPARAM(wparam) == XBUTTON2"));
        EXPECT_THAT(events, ElementsAre("button_down extra_1"));
        send(wm::x_button_up, sdk::make_message_param(0, sdk::x_button_2));
    }

    TEST_F(win32_mouse_device_test, double_clicks_are_a_programming_error)
    {
        handler_recorder recorder;
        for (const sdk::message_id message : {wm::left_button_double_click, wm::right_button_double_click,
                                              wm::middle_button_double_click, wm::x_button_double_click})
        {
            EXPECT_TRUE(send(message, sdk::make_message_param(0, sdk::x_button_1)));
        }
        EXPECT_THAT(recorder.assert_texts(), ElementsAre("false", "false", "false", "false"));
        EXPECT_THAT(events, IsEmpty());
    }

    TEST_F(win32_mouse_device_test, moves_and_wheel)
    {
        EXPECT_TRUE(send(wm::mouse_move, 0, pack(640, 360)));
        EXPECT_TRUE(send(wm::mouse_move, 0, pack(-5, -300))); // left of and above the client area
        EXPECT_TRUE(send(wm::mouse_wheel, sdk::make_message_param(0, static_cast<u16>(-240))));
        EXPECT_TRUE(send(wm::mouse_wheel, sdk::make_message_param(0x0004, 120)));
        EXPECT_THAT(events, ElementsAre("move 640 360", "move -5 -300", "wheel -2", "wheel 1"));
    }

    TEST_F(win32_mouse_device_test, relative_raw_input_is_passed_as_motion)
    {
        EXPECT_TRUE(send(wm::raw_input, 0, post_mouse_report(0, 5, -3)));
        EXPECT_TRUE(send(wm::raw_input, 0, post_mouse_report(0, 0, 0)));
        EXPECT_THAT(events, ElementsAre("delta 5 -3", "delta 0 0"));
    }

    TEST_F(win32_mouse_device_test, absolute_raw_input_becomes_motion_between_pixel_positions)
    {
        // On the 1920 by 1080 primary screen: 3414/65535 * 1920 = 100.02 and 6069/65535 * 1080 = 100.01;
        // 3755 gives 110.01 and 5765 gives 95.006.
        EXPECT_TRUE(send(wm::raw_input, 0, post_mouse_report(sdk::raw_mouse_move_absolute, 3414, 6069)));
        EXPECT_TRUE(send(wm::raw_input, 0, post_mouse_report(sdk::raw_mouse_move_absolute, 3755, 5765)));
        // Over the 3840 by 2160 virtual desktop 1707 is pixel 100 (1707/65535 * 3840 = 100.02), and 3035
        // is 100 too (3035/65535 * 2160 = 100.03): (100, 100) after (110, 95).
        EXPECT_TRUE(send(wm::raw_input, 0,
                         post_mouse_report(sdk::raw_mouse_move_absolute | sdk::raw_mouse_virtual_desktop, 1707, 3035)));
        // Relative reports in between leave the last absolute position alone.
        EXPECT_TRUE(send(wm::raw_input, 0, post_mouse_report(0, 7, 7)));
        EXPECT_TRUE(send(wm::raw_input, 0, post_mouse_report(sdk::raw_mouse_move_absolute, 3414, 6069)));
        EXPECT_THAT(events, ElementsAre("delta 0 0", "delta 10 -5", "delta -10 5", "delta 7 7", "delta 0 0"));
    }

    TEST_F(win32_mouse_device_test, raw_input_that_is_not_a_readable_mouse_report_is_not_taken)
    {
        sdk::raw_input_report keyboard_report;
        keyboard_report.type = sdk::raw_input_type::keyboard;
        EXPECT_FALSE(send(wm::raw_input, 0, sdk::post_raw_input(keyboard_report)));
        EXPECT_FALSE(send(wm::raw_input, 0, 0));
        EXPECT_FALSE(send(wm::raw_input, 0, -1));
        EXPECT_THAT(events, IsEmpty());
    }

    TEST_F(win32_mouse_device_test, other_messages_are_not_taken)
    {
        EXPECT_FALSE(send(wm::key_down, 0x41, 1));
        EXPECT_FALSE(send(wm::character, u'a', 1));
        EXPECT_FALSE(send(0x0000));
        EXPECT_THAT(events, IsEmpty());
    }

    TEST_F(win32_mouse_device_test, handlers_are_called_in_registration_order)
    {
        input_event_recorder second(events, "second ");
        device.add_event_handler(&second);
        send(wm::left_button_down);
        send(wm::mouse_leave);
        device.remove_event_handler(&second);
        EXPECT_THAT(events, ElementsAre("button_down left", "second button_down left", "button_up left",
                                        "second button_up left"));
    }

    TEST(win32_mouse_device, handler_list_misuse_is_reported)
    {
        handler_recorder recorder;
        std::vector<std::string> events;
        input_event_recorder handler(events);
        {
            win32_mouse_device device;
            device.add_event_handler(&handler);
            device.add_event_handler(&handler);
            input_event_recorder stranger(events);
            device.remove_event_handler(&stranger);
        }
        EXPECT_THAT(recorder.assert_texts(),
                    ElementsAre("std::find(std::begin(dst), std::end(dst), value) == std::end(dst)",
                                "iter != std::end(dst)", "_event_handlers.empty()"));
    }
} // namespace velk
