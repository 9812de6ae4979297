#include "engine/gui/layout/brush_layer.h"

#include "engine/gui/build_view_params.h"
#include "engine/gui/gui_view/gui_view.h"
#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void brush_layer::draw(const window& w, gui_view& view) const
    {
        draw_in_area(view, layout.compute_area(w.get_area()), brush_state::normal, w.get_opacity());
    }

    void brush_layer::draw_in_area(gui_view& view, const rect& area, brush_state state, f32 opacity) const
    {
        view.draw_brush(*brush.get(), brush_render_style, state, area, color{1.f, 1.f, 1.f, opacity});
    }

    void serialize(serializer& s, brush_layer& layer)
    {
        serialize_with_default(s, "layout", layer.layout, window_layout{});
        serialize_resource_ptr(s, "brush", layer.brush);
        serialize_with_default(s, "brush_render_style", layer.brush_render_style, brush_render_style::stretched);
    }

    void brush_layer_window::build_view(build_view_params& params)
    {
        _layer.draw_in_area(params.view, get_area(), params.get_brush_state(*this, false), get_opacity());
    }
} // namespace velk
