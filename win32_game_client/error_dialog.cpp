#include "win32_game_client/error_dialog.h"

namespace velk
{
    namespace
    {
        error_dialog* s_error_dialog = nullptr;

        namespace error_dialog_styles
        {
            constexpr u32 popup = 0x80000000;
            constexpr u32 child = 0x40000000;
            constexpr u32 visible = 0x10000000;
            constexpr u32 caption = 0x00C00000;
            constexpr u32 border = 0x00800000;
            constexpr u32 vertical_scroll = 0x00200000;
            constexpr u32 system_menu = 0x00080000;
            constexpr u32 thick_frame = 0x00040000;
            constexpr u32 tab_stop = 0x00010000;
            constexpr u32 set_font = 0x00000040;
            constexpr u32 fixed_system = 0x00000008;
            constexpr u32 edit_multi_line = 0x0004;
            constexpr u32 edit_auto_vertical_scroll = 0x0040;
            constexpr u32 edit_auto_horizontal_scroll = 0x0080;
            constexpr u32 edit_read_only = 0x0800;
            constexpr u32 default_push_button = 0x0001;
        } // namespace error_dialog_styles

        // The program's dialog resource 102, in dialog units.
        sdk::dialog_template make_error_dialog_template()
        {
            namespace styles = error_dialog_styles;
            constexpr u32 button_style = styles::child | styles::visible | styles::tab_stop;
            sdk::dialog_template dialog;
            dialog.x = 0;
            dialog.y = 0;
            dialog.cx = 477;
            dialog.cy = 304;
            dialog.style = styles::popup | styles::caption | styles::system_menu | styles::thick_frame |
                           styles::set_font | styles::fixed_system;
            dialog.title = "Dialog";
            dialog.font_face = "MS Shell Dlg";
            dialog.font_point_size = 8;
            dialog.font_weight = 400;
            dialog.is_font_italic = false;
            dialog.font_char_set = 1;
            dialog.items = {
                {error_dialog::text_box_id, "EDIT", "", 7, 7, 463, 262,
                 styles::child | styles::visible | styles::border | styles::vertical_scroll | styles::tab_stop |
                     styles::edit_multi_line | styles::edit_auto_vertical_scroll | styles::edit_auto_horizontal_scroll |
                     styles::edit_read_only},
                {error_dialog::skip_all_button_id, "BUTTON", "SKIP ALL", 257, 274, 69, 23, button_style},
                {error_dialog::skip_button_id, "BUTTON", "SKIP", 329, 274, 69, 23, button_style},
                {error_dialog::break_button_id, "BUTTON", "BREAK", 401, 274, 69, 23,
                 button_style | styles::default_push_button},
            };
            return dialog;
        }
    } // namespace

    error_dialog::error_dialog() : _main_thread_id(std::this_thread::get_id())
    {
        if (VELK_CHECK(s_error_dialog == nullptr))
        {
            s_error_dialog = this;
        }
        _control_layouts[0].control_id = text_box_id;
        _control_layouts[0].mode = static_cast<u32>(error_dialog_layout_mode::stretch);
        _control_layouts[1].control_id = break_button_id;
        _control_layouts[1].mode = static_cast<u32>(error_dialog_layout_mode::follow_corner);
        _control_layouts[2].control_id = skip_button_id;
        _control_layouts[2].mode = static_cast<u32>(error_dialog_layout_mode::follow_corner);
        _control_layouts[3].control_id = skip_all_button_id;
        _control_layouts[3].mode = static_cast<u32>(error_dialog_layout_mode::follow_corner);
        sdk::register_dialog_resource(resource_id, make_error_dialog_template());
    }

    error_dialog::~error_dialog()
    {
        if (s_error_dialog == this)
        {
            s_error_dialog = nullptr;
        }
    }

    bool error_dialog::is_in_main_thread() const
    {
        return std::this_thread::get_id() == _main_thread_id;
    }

    error_dialog_result error_dialog::show(std::string_view title, std::string_view text)
    {
        VELK_ASSERT(is_in_main_thread());
        // Marked for the whole showing, so that a report raised inside the
        // dialog's own loop does not open a second dialog.
        struct showing_mark
        {
            bool& is_showing;
            explicit showing_mark(bool& flag) : is_showing(flag) { is_showing = true; }
            ~showing_mark() { is_showing = false; }
            showing_mark(const showing_mark&) = delete;
            showing_mark& operator=(const showing_mark&) = delete;
        } const mark(_is_showing);

        if (_before_show_hook)
        {
            _before_show_hook();
        }
        _title = std::string(title);
        _text = convert_line_feeds(text);
        if (_font == sdk::font_handle::none)
        {
            sdk::font_description font;
            font.height = 18;
            font.weight = 0;
            font.char_set = 0;
            // Swiss family, default pitch.
            font.pitch_and_family = 32;
            font.face_name = "Courier New";
            _font = sdk::create_font(font);
        }
        const std::intptr_t result = sdk::dialog_box_param(resource_id, _owner_window, &dialog_procedure, 0);
        if (result < 0 || result > static_cast<std::intptr_t>(error_dialog_result::skip_and_ignore))
        {
            // The dialog could not be shown: carry on.
            return error_dialog_result::skip;
        }
        return static_cast<error_dialog_result>(result);
    }

    sdk::window_rect error_dialog::compute_control_rect(const error_dialog_control_layout& layout, i32 client_width,
                                                        i32 client_height)
    {
        const sdk::window_rect& initial = layout.initial_rect;
        const i32 grow_x = client_width - layout.initial_client_width;
        const i32 grow_y = client_height - layout.initial_client_height;
        switch (static_cast<error_dialog_layout_mode>(layout.mode))
        {
        case error_dialog_layout_mode::stretch:
            return {initial.left, initial.top, initial.right + grow_x, initial.bottom + grow_y};
        case error_dialog_layout_mode::follow_corner:
            return {initial.left + grow_x, initial.top + grow_y, initial.right + grow_x, initial.bottom + grow_y};
        }
        VELK_ASSERT(false);
        return initial;
    }

    std::string error_dialog::convert_line_feeds(std::string_view text)
    {
        std::string converted;
        converted.reserve(text.size() + text.size() / 8);
        for (const char c : text)
        {
            if (c == '\n')
            {
                converted += '\r';
            }
            converted += c;
        }
        return converted;
    }

    std::intptr_t error_dialog::dialog_procedure(sdk::window_handle dialog, sdk::message_id message,
                                                 sdk::message_wparam wparam, sdk::message_lparam lparam)
    {
        error_dialog* self = s_error_dialog;
        if (self == nullptr)
        {
            return 0;
        }
        switch (message)
        {
        case sdk::window_messages::init_dialog:
            self->on_init_dialog(dialog);
            return 1;
        case sdk::window_messages::command:
            switch (sdk::get_low_word(wparam))
            {
            case break_button_id:
                sdk::end_dialog(dialog, static_cast<std::intptr_t>(error_dialog_result::debug_break));
                return 1;
            case skip_button_id:
            case sdk::id_cancel:
                sdk::end_dialog(dialog, static_cast<std::intptr_t>(error_dialog_result::skip));
                return 1;
            case skip_all_button_id:
                sdk::end_dialog(dialog, static_cast<std::intptr_t>(error_dialog_result::skip_and_ignore));
                return 1;
            default:
                return 0;
            }
        case sdk::window_messages::size: {
            const auto size = static_cast<std::uintptr_t>(lparam);
            self->on_size(dialog, sdk::get_low_word(size), sdk::get_high_word(size));
            return 1;
        }
        case sdk::window_messages::get_min_max_info: {
            auto* info = reinterpret_cast<sdk::min_max_info*>(lparam);
            info->min_track_size = self->_minimum_size;
            return 1;
        }
        default:
            return 0;
        }
    }

    void error_dialog::on_init_dialog(sdk::window_handle dialog)
    {
        if (!_has_layout)
        {
            sdk::window_rect dlg_rect;
            sdk::get_client_rect(dialog, dlg_rect);
            VELK_ASSERT(dlg_rect.left == 0);
            VELK_ASSERT(dlg_rect.top == 0);
            for (error_dialog_control_layout& layout : _control_layouts)
            {
                sdk::window_rect control_rect;
                sdk::get_window_rect(sdk::get_dialog_item(dialog, layout.control_id), control_rect);
                sdk::window_point top_left{control_rect.left, control_rect.top};
                sdk::window_point bottom_right{control_rect.right, control_rect.bottom};
                sdk::screen_to_client(dialog, top_left);
                sdk::screen_to_client(dialog, bottom_right);
                layout.initial_rect = {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
                layout.initial_client_width = dlg_rect.right;
                layout.initial_client_height = dlg_rect.bottom;
            }
            sdk::window_rect window_rect;
            sdk::get_window_rect(dialog, window_rect);
            _minimum_size = {window_rect.right - window_rect.left, window_rect.bottom - window_rect.top};
            _saved_window_rect = window_rect;
            _has_layout = true;
        }
        else
        {
            const sdk::window_rect saved = _saved_window_rect;
            sdk::move_window(dialog, saved.left, saved.top, saved.right - saved.left, saved.bottom - saved.top, true);
        }
        sdk::set_window_text(dialog, _title);
        const sdk::window_handle text_box = sdk::get_dialog_item(dialog, text_box_id);
        sdk::set_window_text(text_box, _text);
        sdk::send_message(text_box, sdk::window_messages::set_font, static_cast<sdk::message_wparam>(_font),
                          static_cast<sdk::message_lparam>(sdk::make_message_param(1, 0)));
    }

    void error_dialog::on_size(sdk::window_handle dialog, i32 client_width, i32 client_height)
    {
        sdk::get_window_rect(dialog, _saved_window_rect);
        if (_has_layout)
        {
            for (const error_dialog_control_layout& layout : _control_layouts)
            {
                const sdk::window_rect rect = compute_control_rect(layout, client_width, client_height);
                sdk::move_window(sdk::get_dialog_item(dialog, layout.control_id), rect.left, rect.top,
                                 rect.right - rect.left, rect.bottom - rect.top, false);
            }
        }
        sdk::invalidate_rect(dialog, nullptr, true);
        sdk::update_window(dialog);
    }
} // namespace velk
