#pragma once

#include "engine/math/color.h"
#include "engine/rendering/brushes/brush.h"
#include "engine/rendering/brushes/brush_render_style.h"
#include "engine/rendering/brushes/brush_state.h"
#include "engine/resources/resource_ptr.h"

#include <array>
#include <optional>

namespace velk
{
    class serializer;

    // Either a brush, or plain fill and border colours per brush state for
    // windows that need no texture.
    struct lazy_brush
    {
        static constexpr std::size_t state_count = static_cast<std::size_t>(brush_state::count);

        resource_ptr<velk::brush> brush;
        velk::brush_render_style brush_render_style = brush_render_style::stretched;
        std::array<std::optional<color>, state_count> fill_colors;
        std::array<std::optional<color>, state_count> border_colors;
    };

    // "brush" (left out when empty) and "brush_render_style" (left out when
    // stretched), then the colours that are set: "fill_color" and
    // "border_color" for the normal state, "fill_color_{}" and
    // "border_color_{}" with the state's name for the others.
    void serialize(serializer& s, lazy_brush& value);
} // namespace velk
