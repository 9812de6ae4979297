#pragma once

#include "engine/gui/window.h"

namespace velk
{
    // A split container is visible while either of its two windows is, the
    // first asked first; its own flag does not count.
    window::is_visible_callback make_split_container_is_visible_callback(const window& child_a, const window& child_b);

    // A tab container is visible while it has an active tab; the pointer is
    // the container's own, cleared when that tab's window goes.
    window::is_visible_callback make_tab_container_is_visible_callback(const window* const& active_tab_child);
} // namespace velk
