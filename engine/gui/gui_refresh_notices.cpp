#include "engine/gui/gui_refresh_notices.h"

#include "engine/gui/window.h"

#include <fmt/format.h>

namespace velk
{
    std::function<void(const dpi_value&)> make_dpi_changed_refresh(window& root)
    {
        return [&root](const dpi_value&) { root.refresh_areas("dpi changed"); };
    }

    std::function<void(std::string_view name)> make_gui_resource_changed_refresh(window& root)
    {
        return [&root](std::string_view name) { root.refresh_areas(fmt::format("gui_resource changed : '{}'", name)); };
    }
} // namespace velk
