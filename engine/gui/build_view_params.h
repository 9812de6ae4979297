#pragma once

#include "engine/math/int2.h"
#include "engine/rendering/brushes/brush_state.h"

namespace velk
{
    class gui_view;
    class window;

    // What every window's build_view gets in one pass over the tree.
    struct build_view_params
    {
        gui_view& view;
        // In the pixel coordinates of window areas.
        int2 cursor_position;
        // The focused window of the active focus controller.
        window* focused_window = nullptr;
        // The window under the cursor.
        window* hovered_window = nullptr;

        // The state a window draws itself in: disabled when it is not
        // enabled, else pressed when pressed, else hovered, else focused,
        // else normal.
        brush_state get_brush_state(const window& w, bool is_pressed) const;
    };
} // namespace velk
