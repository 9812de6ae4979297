#pragma once

#include "engine/gui/layout/window_layout.h"
#include "engine/gui/window.h"
#include "engine/rendering/brushes/brush.h"
#include "engine/rendering/brushes/brush_render_style.h"
#include "engine/rendering/brushes/brush_state.h"
#include "engine/resources/resource_ptr.h"

namespace velk
{
    class gui_view;
    class serializer;

    // A brush drawn inside a window by a layout of its own.
    struct brush_layer
    {
        window_layout layout;
        resource_ptr<velk::brush> brush;
        velk::brush_render_style brush_render_style = brush_render_style::stretched;

        // Draws the brush in the layout's area inside the window's area,
        // normal, with the window's opacity.
        void draw(const window& w, gui_view& view) const;
        // Draws the brush in the area, in the state, with the opacity.
        void draw_in_area(gui_view& view, const rect& area, brush_state state, f32 opacity) const;
    };

    // "layout" (left out at the default layout), "brush" (its id text) and
    // "brush_render_style" (by name, left out when stretched).
    void serialize(serializer& s, brush_layer& layer);

    // The window of one brush layer of a brush window: laid out by the
    // layer's layout, drawing the brush in its own area and brush state.
    class brush_layer_window final : public window
    {
      public:
        brush_layer_window(std::string_view name, const brush_layer& layer) : window(name), _layer(layer) {}

        const window_layout& get_layout() const override { return _layer.layout; }
        void build_view(build_view_params& params) override;

      private:
        const brush_layer& _layer;
    };
} // namespace velk
