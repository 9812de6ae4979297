#include "engine/gui/window_focus_controller.h"

namespace velk
{
    window* window_focus_controller::get_focused_window()
    {
        if (!is_active)
        {
            return nullptr;
        }
        _focusable_windows.clear();
        _owner.collect_focusable_windows(_focusable_windows);
        if (_focusable_windows.empty())
        {
            return nullptr;
        }
        return _focusable_windows[_focused_index % _focusable_windows.size()];
    }
} // namespace velk
