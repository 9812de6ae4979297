#include "engine/gui/layout/brush_layer.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, brush_layer& layer)
    {
        serialize_with_default(s, "layout", layer.layout, window_layout{});
        serialize_resource_ptr(s, "brush", layer.brush);
        serialize_with_default(s, "brush_render_style", layer.brush_render_style, brush_render_style::stretched);
    }
} // namespace velk
