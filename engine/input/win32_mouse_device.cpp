#include "engine/input/win32_mouse_device.h"

#include "engine/collections/collection_functions.h"
#include "sdk/win32/mouse_tracking.h"
#include "sdk/win32/raw_input.h"
#include "sdk/win32/system_metrics.h"

namespace velk
{
    namespace
    {
        // Spelled as the platform spells them, so that the assertion on the
        // extra buttons reads as it does there.
        constexpr u16 XBUTTON2 = sdk::x_button_2;

        u16 GET_XBUTTON_WPARAM(sdk::message_wparam wparam)
        {
            return sdk::get_high_word(wparam);
        }

        mouse_button get_extra_button(sdk::message_wparam wparam)
        {
            if (GET_XBUTTON_WPARAM(wparam) == sdk::x_button_1)
            {
                return mouse_button::extra_0;
            }
            VELK_ASSERT(GET_XBUTTON_WPARAM(wparam) == XBUTTON2);
            return mouse_button::extra_1;
        }

        // One notch of 120 is 1.0.
        constexpr f32 notches_per_wheel_unit = 0.008333334f;

        // A coordinate of an absolute device, 0 to 65535 over the screen, in
        // pixels of a screen of the given extent.
        i32 to_screen_pixels(i32 coordinate, i32 extent)
        {
            return static_cast<i32>(static_cast<f32>(coordinate) / 65535.0f * static_cast<f32>(extent));
        }
    } // namespace

    win32_mouse_device::~win32_mouse_device()
    {
        VELK_ASSERT(_event_handlers.empty());
    }

    void win32_mouse_device::add_event_handler(mouse_event_handler* handler)
    {
        add_unique(_event_handlers, handler);
    }

    void win32_mouse_device::remove_event_handler(mouse_event_handler* handler)
    {
        remove_value(_event_handlers, handler);
    }

    bool win32_mouse_device::handle_message(sdk::window_handle window, sdk::message_id message,
                                            sdk::message_wparam wparam, sdk::message_lparam lparam)
    {
        namespace wm = sdk::window_messages;
        switch (message)
        {
        case wm::raw_input:
            return handle_raw_input(lparam);
        case wm::mouse_move: {
            const auto position = static_cast<std::uintptr_t>(lparam);
            const i32 x = sdk::get_signed_low_word(position);
            const i32 y = sdk::get_signed_high_word(position);
            for (mouse_event_handler* handler : _event_handlers)
            {
                handler->on_mouse_move(x, y);
            }
            return true;
        }
        case wm::left_button_down:
            press(window, mouse_button::left);
            return true;
        case wm::right_button_down:
            press(window, mouse_button::right);
            return true;
        case wm::middle_button_down:
            press(window, mouse_button::middle);
            return true;
        case wm::x_button_down:
            press(window, get_extra_button(wparam));
            return true;
        case wm::left_button_up:
            release(mouse_button::left);
            return true;
        case wm::right_button_up:
            release(mouse_button::right);
            return true;
        case wm::middle_button_up:
            release(mouse_button::middle);
            return true;
        case wm::x_button_up:
            release(get_extra_button(wparam));
            return true;
        case wm::mouse_wheel: {
            const f32 notches = static_cast<f32>(sdk::get_signed_high_word(wparam)) * notches_per_wheel_unit;
            for (mouse_event_handler* handler : _event_handlers)
            {
                handler->on_mouse_wheel(notches);
            }
            return true;
        }
        case wm::mouse_leave:
            for (u32 i = 0; i < static_cast<u32>(mouse_button::count); ++i)
            {
                release(static_cast<mouse_button>(i));
            }
            return true;
        case wm::left_button_double_click:
        case wm::right_button_double_click:
        case wm::middle_button_double_click:
        case wm::x_button_double_click:
            VELK_ASSERT(false);
            return true;
        default:
            return false;
        }
    }

    bool win32_mouse_device::handle_raw_input(sdk::message_lparam handle)
    {
        sdk::raw_input_report report;
        if (!sdk::get_raw_input_data(handle, &report) || report.type != sdk::raw_input_type::mouse)
        {
            return false;
        }
        const sdk::raw_mouse_report& mouse = report.mouse;
        i32 dx = mouse.last_x;
        i32 dy = mouse.last_y;
        if ((mouse.flags & sdk::raw_mouse_move_absolute) != 0)
        {
            const bool is_virtual_desktop = (mouse.flags & sdk::raw_mouse_virtual_desktop) != 0;
            const i32 width = sdk::get_system_metrics(is_virtual_desktop ? sdk::system_metric::virtual_screen_width
                                                                         : sdk::system_metric::screen_width);
            const i32 height = sdk::get_system_metrics(is_virtual_desktop ? sdk::system_metric::virtual_screen_height
                                                                          : sdk::system_metric::screen_height);
            const std::pair<i32, i32> position{to_screen_pixels(mouse.last_x, width),
                                               to_screen_pixels(mouse.last_y, height)};
            const std::pair<i32, i32> last = _last_absolute_position.value_or(position);
            dx = position.first - last.first;
            dy = position.second - last.second;
            _last_absolute_position = position;
        }
        for (mouse_event_handler* handler : _event_handlers)
        {
            handler->on_mouse_move_delta(dx, dy);
        }
        return true;
    }

    void win32_mouse_device::press(sdk::window_handle window, mouse_button button)
    {
        for (mouse_event_handler* handler : _event_handlers)
        {
            handler->on_mouse_button_down(button);
        }
        _is_button_pressed[static_cast<std::size_t>(button)] = true;
        sdk::track_mouse_event({sdk::track_mouse_leave, window});
    }

    void win32_mouse_device::release(mouse_button button)
    {
        bool& is_pressed = _is_button_pressed[static_cast<std::size_t>(button)];
        if (!is_pressed)
        {
            return;
        }
        is_pressed = false;
        for (mouse_event_handler* handler : _event_handlers)
        {
            handler->on_mouse_button_up(button);
        }
    }
} // namespace velk
