#pragma once

#include "engine/math/int2.h"
#include "engine/math/rect.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <string_view>

namespace velk
{
    class serializer;

    enum class dockable_window_status : u32
    {
        none = 0,
        floating = 1,
        docked = 2,
        embedded_in_split_container = 3,
        embedded_in_tab_container = 4,
        count = 5,
    };

    enum class docking_dock_direction : u32
    {
        left = 0,
        right = 1,
        top = 2,
        bottom = 3,
        count = 4,
    };

    // The names that files use; the count asserts and names itself "???",
    // other values have the empty name.
    std::string_view dockable_window_status_to_string(dockable_window_status value);
    std::string_view docking_dock_direction_to_string(docking_dock_direction value);

    inline std::string_view to_string(dockable_window_status value)
    {
        return dockable_window_status_to_string(value);
    }

    inline std::string_view to_string(docking_dock_direction value)
    {
        return docking_dock_direction_to_string(value);
    }

    // The saved docking state of one dockable window.
    struct dockable_window_state
    {
        static constexpr int2 default_dock_size{100, 100};
        static rect get_default_floating_area() { return rect(10, 10, 200, 200); }

        dockable_window_status status = dockable_window_status::none;
        docking_dock_direction dock_direction = docking_dock_direction::left;
        int2 dock_size = default_dock_size;
        rect floating_area = get_default_floating_area();
        std::optional<i32> first_column_width;

        friend bool operator==(const dockable_window_state&, const dockable_window_state&) = default;
    };

    // "status", then "dock_direction", "dock_size", "floating_area" and
    // "first_column_width", each left out at its default.
    void serialize(serializer& s, dockable_window_state& state);
} // namespace velk
