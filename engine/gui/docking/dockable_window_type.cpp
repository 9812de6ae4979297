#include "engine/gui/docking/dockable_window_type.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view dockable_window_type_to_string(dockable_window_type value)
    {
        switch (value)
        {
        case dockable_window_type::normal:
            return "normal";
        case dockable_window_type::split_container:
            return "split_container";
        case dockable_window_type::tab_container:
            return "tab_container";
        case dockable_window_type::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }
} // namespace velk
