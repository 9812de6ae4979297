#include "engine/rendering/brushes/brush_state.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view brush_state_to_string(brush_state value)
    {
        switch (value)
        {
        case brush_state::normal:
            return "normal";
        case brush_state::disabled:
            return "disabled";
        case brush_state::focused:
            return "focused";
        case brush_state::pressed:
            return "pressed";
        case brush_state::hovered:
            return "hovered";
        case brush_state::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }
} // namespace velk
