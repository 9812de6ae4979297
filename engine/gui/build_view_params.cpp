#include "engine/gui/build_view_params.h"

#include "engine/gui/window.h"

namespace velk
{
    brush_state build_view_params::get_brush_state(const window& w, bool is_pressed) const
    {
        if (!w.is_enabled())
        {
            return brush_state::disabled;
        }
        if (is_pressed)
        {
            return brush_state::pressed;
        }
        if (&w == hovered_window)
        {
            return brush_state::hovered;
        }
        if (&w == focused_window)
        {
            return brush_state::focused;
        }
        return brush_state::normal;
    }
} // namespace velk
