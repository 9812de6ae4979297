#include "engine/gui/gui_view/gui_view.h"

#include "engine/rendering/brushes/brush.h"
#include "engine/utility/assert.h"

namespace velk
{
    void gui_view::draw_brush(const brush& brush, brush_render_style render_style, brush_state state, const rect& area,
                              const color& color)
    {
        if (brush.get_name().empty())
        {
            VELK_ALERT("Empty brush attempting to be rendered");
            return;
        }
        _brush_commands.push_back({&brush, render_style, state, area, color});
    }
} // namespace velk
