#include "engine/gui/helpers/brush_component.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, brush_component& component)
    {
        serialize_resource_ptr_with_default(s, "brush", component.brush, "");
        serialize_resource_ptr_with_default(s, "highlighted_brush", component.highlighted_brush, "");
        serialize_with_default(s, "brush_render_style", component.brush_render_style, brush_render_style::stretched);
        serialize_optional(s, "layout", component.layout);
        serialize_optional(s, "outer_margins", component.outer_margins);
        serialize_bool_with_default(s, "use_control_brush_state", component.use_control_brush_state, true);
    }
} // namespace velk
