#include "engine/input/win32_keyboard_device.h"

#include "engine/collections/collection_functions.h"
#include "sdk/win32/virtual_keys.h"

namespace velk
{
    win32_keyboard_device::~win32_keyboard_device()
    {
        VELK_ASSERT(_event_handlers.empty());
    }

    void win32_keyboard_device::add_event_handler(keyboard_event_handler* handler)
    {
        add_unique(_event_handlers, handler);
    }

    void win32_keyboard_device::remove_event_handler(keyboard_event_handler* handler)
    {
        remove_value(_event_handlers, handler);
    }

    std::optional<keyboard_key> win32_keyboard_device::to_keyboard_key(sdk::message_wparam virtual_key)
    {
        namespace vk = sdk::virtual_keys;
        if (virtual_key >= vk::digit_0 && virtual_key <= vk::digit_9)
        {
            return static_cast<keyboard_key>(static_cast<u32>(keyboard_key::n0) + (virtual_key - vk::digit_0));
        }
        if (virtual_key >= vk::letter_a && virtual_key <= vk::letter_z)
        {
            return static_cast<keyboard_key>(static_cast<u32>(keyboard_key::a) + (virtual_key - vk::letter_a));
        }
        if (virtual_key >= vk::f1 && virtual_key <= vk::f12)
        {
            return static_cast<keyboard_key>(static_cast<u32>(keyboard_key::f1) + (virtual_key - vk::f1));
        }
        switch (virtual_key)
        {
        case vk::backspace:
            return keyboard_key::backspace;
        case vk::tab:
            return keyboard_key::tab;
        case vk::enter:
            return keyboard_key::enter;
        case vk::shift:
            return keyboard_key::shift;
        case vk::ctrl:
            return keyboard_key::ctrl;
        case vk::pause:
            return keyboard_key::pause;
        case vk::caps_lock:
            return keyboard_key::caps_lock;
        case vk::escape:
            return keyboard_key::escape;
        case vk::space:
            return keyboard_key::space;
        case vk::page_up:
            return keyboard_key::page_up;
        case vk::page_down:
            return keyboard_key::page_down;
        case vk::end:
            return keyboard_key::end;
        case vk::home:
            return keyboard_key::home;
        case vk::left:
            return keyboard_key::left;
        case vk::up:
            return keyboard_key::up;
        case vk::right:
            return keyboard_key::right;
        case vk::down:
            return keyboard_key::down;
        case vk::print_screen:
            return keyboard_key::print_screen;
        case vk::insert:
            return keyboard_key::insert;
        case vk::del:
            return keyboard_key::del;
        case vk::help:
            return keyboard_key::help;
        case vk::scroll_lock:
            return keyboard_key::scroll_lock;
        case vk::semicolon:
            return keyboard_key::semi_colon;
        case vk::equals:
            return keyboard_key::plus;
        case vk::comma:
            return keyboard_key::comma;
        case vk::minus:
            return keyboard_key::minus;
        case vk::period:
            return keyboard_key::period;
        case vk::slash:
            return keyboard_key::forward_slash;
        case vk::backquote:
            return keyboard_key::tilde;
        case vk::open_bracket:
            return keyboard_key::open_bracket;
        case vk::backslash:
            return keyboard_key::back_slash;
        case vk::close_bracket:
            return keyboard_key::close_bracket;
        case vk::quote:
            return keyboard_key::quote;
        default:
            return std::nullopt;
        }
    }

    bool win32_keyboard_device::handle_message(sdk::message_id message, sdk::message_wparam wparam,
                                               sdk::message_lparam lparam)
    {
        namespace wm = sdk::window_messages;
        const i32 repeat = static_cast<i32>(lparam & 0xF);
        switch (message)
        {
        case wm::key_down:
        case wm::system_key_down:
            if (const std::optional<keyboard_key> key = to_keyboard_key(wparam))
            {
                for (keyboard_event_handler* handler : _event_handlers)
                {
                    handler->on_key_down(*key, repeat);
                }
            }
            return true;
        case wm::key_up:
        case wm::system_key_up:
            if (const std::optional<keyboard_key> key = to_keyboard_key(wparam))
            {
                for (keyboard_event_handler* handler : _event_handlers)
                {
                    handler->on_key_up(*key);
                }
            }
            return true;
        case wm::character:
        case wm::system_character: {
            const auto character = static_cast<char16_t>(sdk::get_low_word(wparam));
            if (character >= 0x20)
            {
                for (keyboard_event_handler* handler : _event_handlers)
                {
                    handler->on_char(character, repeat);
                }
            }
            return true;
        }
        default:
            return false;
        }
    }
} // namespace velk
