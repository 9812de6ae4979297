#include "engine/gui/docking/dockable_window_state.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_int2.h"
#include "engine/serialization/serialize_shapes.h"
#include "engine/utility/assert.h"

namespace velk
{
    std::string_view dockable_window_status_to_string(dockable_window_status value)
    {
        switch (value)
        {
        case dockable_window_status::none:
            return "none";
        case dockable_window_status::floating:
            return "floating";
        case dockable_window_status::docked:
            return "docked";
        case dockable_window_status::embedded_in_split_container:
            return "embedded_in_split_container";
        case dockable_window_status::embedded_in_tab_container:
            return "embedded_in_tab_container";
        case dockable_window_status::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }

    std::string_view docking_dock_direction_to_string(docking_dock_direction value)
    {
        switch (value)
        {
        case docking_dock_direction::left:
            return "left";
        case docking_dock_direction::right:
            return "right";
        case docking_dock_direction::top:
            return "top";
        case docking_dock_direction::bottom:
            return "bottom";
        case docking_dock_direction::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }

    void serialize(serializer& s, dockable_window_state& state)
    {
        serialize(s, "status", state.status);
        serialize_with_default(s, "dock_direction", state.dock_direction, docking_dock_direction::left);
        serialize_int2_with_default(s, "dock_size", state.dock_size, dockable_window_state::default_dock_size);
        detail::serialize_with_default_using(s, "floating_area", state.floating_area,
                                             dockable_window_state::get_default_floating_area(), &serialize_rect);
        serialize_optional_i32(s, "first_column_width", state.first_column_width);
    }
} // namespace velk
