#include "engine/gui/helpers/lazy_brush.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_color.h"

#include <fmt/format.h>

#include <string>

namespace velk
{
    namespace
    {
        std::string get_state_key(std::string_view base, std::size_t state)
        {
            if (state == 0)
            {
                return std::string(base);
            }
            return fmt::format("{}_{}", base, to_string(static_cast<brush_state>(state)));
        }
    } // namespace

    void serialize(serializer& s, lazy_brush& value)
    {
        serialize_resource_ptr_with_default(s, "brush", value.brush, "");
        serialize_with_default(s, "brush_render_style", value.brush_render_style, brush_render_style::stretched);
        for (std::size_t state = 0; state < lazy_brush::state_count; ++state)
        {
            detail::serialize_optional_using(s, get_state_key("fill_color", state), value.fill_colors[state],
                                             &serialize_color);
        }
        for (std::size_t state = 0; state < lazy_brush::state_count; ++state)
        {
            detail::serialize_optional_using(s, get_state_key("border_color", state), value.border_colors[state],
                                             &serialize_color);
        }
    }
} // namespace velk
