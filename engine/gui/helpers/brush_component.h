#pragma once

#include "engine/gui/layout/margins.h"
#include "engine/gui/layout/window_layout.h"
#include "engine/rendering/brushes/brush.h"
#include "engine/rendering/brushes/brush_render_style.h"
#include "engine/resources/resource_ptr.h"

#include <optional>

namespace velk
{
    class serializer;

    // One brush placed inside an area by its own layout or by outer margins,
    // with a highlighted variant; the layers of panel backgrounds, overlays
    // and control styles.
    struct brush_component
    {
        resource_ptr<velk::brush> brush;
        resource_ptr<velk::brush> highlighted_brush;
        velk::brush_render_style brush_render_style = brush_render_style::stretched;
        std::optional<window_layout> layout;
        std::optional<margins> outer_margins;
        // Drawn in the control's state; else always normal.
        bool use_control_brush_state = true;
    };

    // "brush", "highlighted_brush" (left out when empty),
    // "brush_render_style" (left out when stretched), "layout" and
    // "outer_margins" (left out when not set) and "use_control_brush_state"
    // (left out when true).
    void serialize(serializer& s, brush_component& component);
} // namespace velk
