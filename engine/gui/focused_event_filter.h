#pragma once

#include <functional>

namespace velk
{
    class window;

    // Skips a window during the delivery of a focused event through the
    // tree.
    using window_event_skip_filter = std::function<bool(const window& w)>;

    // True exactly for the focused window and its focus controller, which
    // were offered the event first and get no second call. Either may be
    // null.
    window_event_skip_filter make_focused_event_skip_filter(const window* focused_window,
                                                            const window* focus_controller);
} // namespace velk
