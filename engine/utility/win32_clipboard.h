#pragma once

#include "sdk/win32/window_messages.h"

#include <string>
#include <string_view>

namespace velk
{
    // Text on the system clipboard for the text entry boxes and the developer
    // windows. The log lines give the text's length only: what is copied or
    // pasted may be a password.
    class win32_clipboard
    {
      public:
        // Sets the window that owns clipboard operations, once, right after
        // the main window is created.
        static void initialize(sdk::window_handle window);

        // Replaces the clipboard's contents with the text; an empty text
        // leaves the clipboard empty. Failures are alerted.
        static void set_text(std::u16string_view text);

        // The clipboard's text, or an empty text when it holds none or cannot
        // be opened.
        static std::u16string get_text();
    };
} // namespace velk
