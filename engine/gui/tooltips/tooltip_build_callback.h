#pragma once

#include "engine/math/int2.h"

#include <functional>

namespace velk
{
    class tooltip_builder;
    class window;

    // What the tooltip window hands its builder: the hovered window adds its
    // own lines, for the cursor position the tooltip window keeps.
    std::function<void(tooltip_builder& builder)> make_tooltip_build_callback(window& hovered_window,
                                                                              int2 cursor_position);
} // namespace velk
