#pragma once

#include "engine/rendering/brushes/brush_state.h"
#include "engine/rendering/colors/named_color.h"
#include "engine/resources/resource_ptr.h"

#include <array>

namespace velk
{
    class serializer;

    // One named colour per brush state.
    struct brush_state_named_colors
    {
        std::array<resource_ptr<named_color>, static_cast<std::size_t>(brush_state::count)> colors;

        resource_ptr<named_color>& operator[](brush_state state) { return colors[static_cast<std::size_t>(state)]; }
    };

    // One key per state, named after it ("normal" to "hovered"); an empty
    // reference is left out.
    void serialize(serializer& s, brush_state_named_colors& value);
} // namespace velk
