#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/rendering/brushes/brush_render_style.h"
#include "engine/rendering/brushes/brush_state.h"

#include <vector>

namespace velk
{
    class brush;

    // One brush drawn by the view.
    struct gui_view_brush_command
    {
        const velk::brush* brush = nullptr;
        brush_render_style render_style = brush_render_style::stretched;
        brush_state state = brush_state::normal;
        rect area;
        velk::color color;
    };

    // The list of 2D draw commands that windows record while the window tree
    // builds its view, replayed by the renderer once per frame. So far it
    // records brushes.
    class gui_view
    {
      public:
        // A brush without a name is alerted and not recorded.
        void draw_brush(const brush& brush, brush_render_style render_style, brush_state state, const rect& area,
                        const color& color);

        const std::vector<gui_view_brush_command>& get_brush_commands() const { return _brush_commands; }
        bool empty() const { return _brush_commands.empty(); }
        void clear() { _brush_commands.clear(); }

      private:
        std::vector<gui_view_brush_command> _brush_commands;
    };
} // namespace velk
