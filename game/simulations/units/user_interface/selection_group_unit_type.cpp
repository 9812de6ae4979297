#include "game/simulations/units/user_interface/selection_group_unit_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(selection_group_unit_type value)
    {
        static constexpr std::array<std::string_view, 10> names = {
            "torpedo",     "civilian_structure", "factory_structure", "military_structure", "scout_ship",
            "colony_ship", "strikecraft",        "starbase",          "combat_ship",        "loot",
        };
        if (value == selection_group_unit_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
