#include "game/simulations/units/user_interface/unit_user_interface_under_cursor_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(unit_user_interface_under_cursor_type value)
    {
        static constexpr std::array<std::string_view, 3> names = {
            "sphere",
            "sphere_box",
            "box_mesh",
        };
        if (value == unit_user_interface_under_cursor_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
