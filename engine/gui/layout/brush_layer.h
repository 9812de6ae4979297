#pragma once

#include "engine/gui/layout/window_layout.h"
#include "engine/rendering/brushes/brush.h"
#include "engine/rendering/brushes/brush_render_style.h"
#include "engine/resources/resource_ptr.h"

namespace velk
{
    class serializer;

    // A brush drawn inside a window by a layout of its own.
    struct brush_layer
    {
        window_layout layout;
        resource_ptr<velk::brush> brush;
        velk::brush_render_style brush_render_style = brush_render_style::stretched;
    };

    // "layout" (left out at the default layout), "brush" (its id text) and
    // "brush_render_style" (by name, left out when stretched).
    void serialize(serializer& s, brush_layer& layer);
} // namespace velk
