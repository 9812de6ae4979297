#pragma once

#include "sdk/win32/window_messages.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Stand-in for the modal dialogs of Win32: dialog templates, the modal loop
// that sends the dialog procedure its messages, the windows of a dialog and
// its controls, and fonts. Headless: nothing is drawn and no person answers.
// Whoever plays the user queues, before a dialog opens, what the user does in
// it (press a button, move or size the window, or anything else while the
// dialog shows); a dialog without a queued script is closed with the close
// box. Every dialog that was shown is recorded as it was when it closed.
//
// Window sizes: dialog units are mapped with the base units of an 8-point
// shell font, 6 by 13 pixels (x * 6 / 4, y * 13 / 8, rounded); a dialog's
// window adds a frame of 8 pixels left, right and bottom and 31 at the top
// (border and caption) around its client area. A top-level dialog whose
// template sits at (x, y) appears there on the screen.

namespace velk::sdk
{
    struct window_rect
    {
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t right = 0;
        std::int32_t bottom = 0;

        friend bool operator==(const window_rect&, const window_rect&) = default;
    };

    struct window_point
    {
        std::int32_t x = 0;
        std::int32_t y = 0;

        friend bool operator==(const window_point&, const window_point&) = default;
    };

    namespace window_messages
    {
        // The first parameter says how (size_restored), the second packs the
        // new client width (low) and height (high 16 bits).
        inline constexpr message_id size = 0x0005;
        // The second parameter points to a min_max_info to fill in.
        inline constexpr message_id get_min_max_info = 0x0024;
        // The first parameter is a font_handle; the low word of the second asks to redraw.
        inline constexpr message_id set_font = 0x0030;
        // Sent once the dialog and its controls exist; answering true lets the
        // system set the keyboard focus.
        inline constexpr message_id init_dialog = 0x0110;
        // The low word of the first parameter is the command id, the high
        // word the notification code (0 for a pressed button).
        inline constexpr message_id command = 0x0111;
    } // namespace window_messages

    inline constexpr message_wparam size_restored = 0;
    // The command of the close box and of Escape.
    inline constexpr std::uint32_t id_cancel = 2;

    struct min_max_info
    {
        window_point reserved;
        window_point max_size;
        window_point max_position;
        window_point min_track_size;
        window_point max_track_size;
    };

    enum class font_handle : std::uintptr_t
    {
        none = 0,
    };

    // What create_font is given (the platform's logical font).
    struct font_description
    {
        std::int32_t height = 0;
        std::int32_t width = 0;
        std::int32_t escapement = 0;
        std::int32_t orientation = 0;
        std::int32_t weight = 0;
        bool is_italic = false;
        bool is_underline = false;
        bool is_strike_out = false;
        std::uint8_t char_set = 0;
        std::uint8_t out_precision = 0;
        std::uint8_t clip_precision = 0;
        std::uint8_t quality = 0;
        std::uint8_t pitch_and_family = 0;
        std::string face_name;
    };

    font_handle create_font(const font_description& description);
    // The description a font was created with; an empty one for an unknown handle.
    font_description get_font_description(font_handle font);

    // One control of a dialog template, in dialog units.
    struct dialog_item_template
    {
        std::uint32_t id = 0;
        // "EDIT", "BUTTON", ...
        std::string class_name;
        std::string text;
        std::int16_t x = 0;
        std::int16_t y = 0;
        std::int16_t cx = 0;
        std::int16_t cy = 0;
        std::uint32_t style = 0;
    };

    // A dialog template of the program's resources; x, y, cx and cy (dialog
    // units) give the client area.
    struct dialog_template
    {
        std::int16_t x = 0;
        std::int16_t y = 0;
        std::int16_t cx = 0;
        std::int16_t cy = 0;
        std::uint32_t style = 0;
        std::string title;
        std::string font_face;
        std::uint16_t font_point_size = 0;
        std::uint16_t font_weight = 0;
        bool is_font_italic = false;
        std::uint8_t font_char_set = 0;
        std::vector<dialog_item_template> items;
    };

    // The program's resources are compiled into it on the platform; here the
    // program adds its dialog templates at run time. A later one replaces an
    // earlier one of the same id.
    void register_dialog_resource(std::uint32_t resource_id, dialog_template dialog);

    // Answers a dialog message: true when handled. Messages that carry a
    // pointer (get_min_max_info) carry it in the second parameter.
    using dialog_procedure = std::intptr_t (*)(window_handle dialog, message_id message, message_wparam wparam,
                                               message_lparam lparam);

    // Creates the dialog from the resource, runs its modal loop until the
    // procedure calls end_dialog, and answers that result; -1 when the
    // resource does not exist or the dialog never ended.
    std::intptr_t dialog_box_param(std::uint32_t resource_id, window_handle owner, dialog_procedure procedure,
                                   message_lparam init_param);
    bool end_dialog(window_handle dialog, std::intptr_t result);

    window_handle get_dialog_item(window_handle dialog, std::uint32_t id);
    bool set_window_text(window_handle window, std::string_view text);
    // A top-level window's rect in screen coordinates; a control's too.
    bool get_window_rect(window_handle window, window_rect& rect);
    // The client area: (0, 0) to its width and height.
    bool get_client_rect(window_handle window, window_rect& rect);
    bool screen_to_client(window_handle window, window_point& point);
    // Places a top-level window in screen coordinates or a control in its
    // dialog's client coordinates. A resizable top-level window is first
    // asked (get_min_max_info) for its smallest and largest tracking size and
    // kept within them; a top-level window whose size changed gets size.
    bool move_window(window_handle window, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                     bool repaint);
    bool invalidate_rect(window_handle window, const window_rect* area, bool erase);
    bool update_window(window_handle window);
    // A control keeps the font that set_font gives it; a dialog passes the
    // message to its procedure.
    std::intptr_t send_message(window_handle window, message_id message, message_wparam wparam, message_lparam lparam);

    // One thing the user does in a dialog.
    struct dialog_user_action
    {
        enum class kind : std::uint32_t
        {
            // Presses the control (or the close box, id_cancel) with this command id.
            command = 0,
            // Moves and sizes the dialog's window to this screen rect, as
            // dragging its frame would.
            move_and_size = 1,
            // Runs the function while the dialog shows, as if a message of the
            // program arrived in the dialog's loop.
            run = 2,
        };

        kind what = kind::command;
        std::uint32_t command_id = id_cancel;
        window_rect window;
        std::function<void()> function;

        static dialog_user_action press(std::uint32_t command_id);
        static dialog_user_action move_and_size(const window_rect& window);
        static dialog_user_action run(std::function<void()> function);
    };

    // What the user does in the next dialog that opens; several calls queue
    // scripts for the dialogs after it. A script that leaves the dialog open
    // ends with the close box.
    void queue_dialog_script(std::vector<dialog_user_action> actions);
    void clear_dialog_scripts();

    struct dialog_control_record
    {
        std::uint32_t id = 0;
        std::string text;
        // In the dialog's client coordinates.
        window_rect rect;
        font_handle font = font_handle::none;
    };

    // A dialog as it was when it closed.
    struct dialog_record
    {
        std::uint32_t resource_id = 0;
        window_handle owner = window_handle::none;
        std::string title;
        // In screen coordinates.
        window_rect window;
        std::vector<dialog_control_record> controls;
        std::intptr_t result = -1;
        // How often the dialog was invalidated for repainting.
        std::uint32_t invalidate_count = 0;
    };

    std::vector<dialog_record> get_shown_dialogs();
    void clear_shown_dialogs();
} // namespace velk::sdk
