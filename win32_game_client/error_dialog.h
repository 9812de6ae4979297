#pragma once

#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"
#include "sdk/win32/dialogs.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace velk
{
    // The developer's answer to an alert or a failed assertion: break (0),
    // break and ignore the site (1), continue (2), continue and ignore the
    // site (3); the engine's handlers read it as it is.
    using error_dialog_result = error_handler_result;

    // How one control of the error dialog follows the dialog's size.
    enum class error_dialog_layout_mode : u32
    {
        // Keeps its margins on all four sides.
        stretch = 0,
        // Keeps its size and its distance to the bottom-right corner.
        follow_corner = 1,
    };

    // A control's place when the dialog first appeared.
    struct error_dialog_control_layout
    {
        u32 control_id = 0;
        u32 mode = 0;
        // In client coordinates.
        sdk::window_rect initial_rect;
        i32 initial_client_width = 0;
        i32 initial_client_height = 0;
    };

    // The modal dialog that shows an alert or a failed assertion on the main
    // thread and lets the developer break, skip it once or skip it for good.
    // Resizable, with a read-only monospaced text box; a later showing opens
    // where and as large as the last one was left. One per process.
    class error_dialog
    {
      public:
        static constexpr u32 resource_id = 102;
        static constexpr u32 text_box_id = 1004;
        static constexpr u32 break_button_id = 1001;
        static constexpr u32 skip_button_id = 1002;
        static constexpr u32 skip_all_button_id = 1003;

        // The constructing thread is the main thread.
        error_dialog();
        ~error_dialog();

        error_dialog(const error_dialog&) = delete;
        error_dialog& operator=(const error_dialog&) = delete;

        bool is_in_main_thread() const;

        void set_owner_window(sdk::window_handle owner) { _owner_window = owner; }
        // Runs before each showing.
        void set_before_show_hook(std::function<void()> hook) { _before_show_hook = std::move(hook); }

        // Shows the dialog and blocks until it closes. Main thread only.
        error_dialog_result show(std::string_view title, std::string_view text);

        // True while show runs.
        bool is_showing() const { return _is_showing; }

        // The control's rect for a new client size.
        static sdk::window_rect compute_control_rect(const error_dialog_control_layout& layout, i32 client_width,
                                                     i32 client_height);
        // Every line feed becomes a carriage return and a line feed, as the
        // text box needs to break lines.
        static std::string convert_line_feeds(std::string_view text);

      private:
        static std::intptr_t dialog_procedure(sdk::window_handle dialog, sdk::message_id message,
                                              sdk::message_wparam wparam, sdk::message_lparam lparam);

        void on_init_dialog(sdk::window_handle dialog);
        void on_size(sdk::window_handle dialog, i32 client_width, i32 client_height);

        std::thread::id _main_thread_id;
        sdk::window_handle _owner_window = sdk::window_handle::none;
        std::function<void()> _before_show_hook;
        sdk::font_handle _font = sdk::font_handle::none;
        std::string _title;
        std::string _text;
        std::array<error_dialog_control_layout, 4> _control_layouts;
        sdk::window_rect _saved_window_rect;
        // The window's width and height when it first appeared.
        sdk::window_point _minimum_size;
        bool _has_layout = false;
        bool _is_showing = false;
    };
} // namespace velk
