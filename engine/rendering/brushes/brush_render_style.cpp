#include "engine/rendering/brushes/brush_render_style.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view brush_render_style_to_string(brush_render_style value)
    {
        switch (value)
        {
        case brush_render_style::stretched:
            return "stretched";
        case brush_render_style::stretched_horizontal:
            return "stretched_horizontal";
        case brush_render_style::stretched_vertical:
            return "stretched_vertical";
        case brush_render_style::centered:
            return "centered";
        case brush_render_style::centered_ignore_dpi:
            return "centered_ignore_dpi";
        case brush_render_style::repeated_vertical:
            return "repeated_vertical";
        case brush_render_style::repeated_horizontal:
            return "repeated_horizontal";
        case brush_render_style::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }
} // namespace velk
