#include "game/simulations/weapons/weapon_modifier_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(weapon_modifier_type value)
    {
        static constexpr std::array<std::string_view, 5> names = {
            "damage", "cooldown_duration", "range", "tracking_speed", "bypass_shields_chance",
        };
        if (value == weapon_modifier_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
