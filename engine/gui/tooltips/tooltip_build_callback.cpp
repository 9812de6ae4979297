#include "engine/gui/tooltips/tooltip_build_callback.h"

#include "engine/gui/window.h"

namespace velk
{
    std::function<void(tooltip_builder& builder)> make_tooltip_build_callback(window& hovered_window,
                                                                              int2 cursor_position)
    {
        return [&hovered_window, cursor_position](tooltip_builder& builder) {
            hovered_window.build_tooltip(builder, cursor_position);
        };
    }
} // namespace velk
