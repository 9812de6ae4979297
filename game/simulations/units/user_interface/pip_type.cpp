#include "game/simulations/units/user_interface/pip_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(pip_type value)
    {
        static constexpr std::array<std::string_view, 6> names = {
            "starbase", "titan", "capital_ship", "cruiser", "frigate", "strikecraft",
        };
        if (value == pip_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
