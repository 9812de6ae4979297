#pragma once

#include "engine/rendering/dpi/dpi_value.h"

#include <functional>
#include <string_view>

namespace velk
{
    class window;

    // What the GUI does when the display's DPI changes: the root lays its
    // windows out again with the reason "dpi changed".
    std::function<void(const dpi_value&)> make_dpi_changed_refresh(window& root);

    // What it does when a GUI definition changes: the root lays its windows
    // out again with the reason "gui_resource changed : '{name}'".
    std::function<void(std::string_view name)> make_gui_resource_changed_refresh(window& root);
} // namespace velk
