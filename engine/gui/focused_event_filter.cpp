#include "engine/gui/focused_event_filter.h"

namespace velk
{
    window_event_skip_filter make_focused_event_skip_filter(const window* focused_window,
                                                            const window* focus_controller)
    {
        return [focused_window, focus_controller](const window& w) {
            return &w == focused_window || &w == focus_controller;
        };
    }
} // namespace velk
