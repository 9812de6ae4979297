#include "game/simulations/units/ai/unit_attack_target_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(unit_attack_target_type value)
    {
        static constexpr std::array<std::string_view, 11> names = {
            "torpedo", "strikecraft", "corvette", "light",    "flak",    "heavy",
            "lrm",     "capital",     "titan",    "starbase", "defense",
        };
        if (value == unit_attack_target_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
