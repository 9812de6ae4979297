#include "engine/gui/docking/docking_visibility_callbacks.h"

namespace velk
{
    window::is_visible_callback make_split_container_is_visible_callback(const window& child_a, const window& child_b)
    {
        return [&child_a, &child_b](bool) { return child_a.is_visible() || child_b.is_visible(); };
    }

    window::is_visible_callback make_tab_container_is_visible_callback(const window* const& active_tab_child)
    {
        return [&active_tab_child](bool) { return active_tab_child != nullptr; };
    }
} // namespace velk
