#include "game/simulations/units/orders/attack/attack_patterns/attack_pattern_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(attack_pattern_type value)
    {
        static constexpr std::array<std::string_view, 4> names = {
            "immobile",
            "stop_and_fire",
            "strafe_and_pull_away",
            "circle_strafe",
        };
        if (value == attack_pattern_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
